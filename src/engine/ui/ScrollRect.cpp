/*
 * Moves a content node within its parent, the viewport, in answer to drags, the wheel and its own
 * speed. Pointer handlers place the content at once. Late in the frame OnLateFrame refreshes the
 * layout, then lets Coast move a free content, or measures the speed of a dragged one so that a
 * release can fling it. Both paths rest on Overshoot, which tells from ContentBounds how far a
 * position is out of range. These helpers use the content unchecked, so their callers first make
 * sure there is one.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace velvaro {
namespace {

// What is left of a fling's speed after a second.
constexpr float kDecelerationRate = .135f;
// Per second: how hard the content is pulled back into range, and how fast its speed follows the pointer's.
constexpr float kStiffness = 20;
constexpr float kVelocityFollowing = 10;
constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = .1f;

// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretched(float pull, float viewLength) {
    constexpr float kGive = .55f;
    // A pull of 100 in a view of 400 gives 55 * 400 / 455, about 48. The test for 0 also avoids 0
    // / 0 in a view without length.
    return pull == 0 ? 0 : pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

}  // namespace

VELVARO_COMPONENT(ScrollRect);

void ScrollRect::Describe(ComponentSchema& s) {
    s.Field("content", &ScrollRect::_content)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movementType", &ScrollRect::_movementType)
        .Field("inertia", &ScrollRect::_inertia)
        .Field("scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

Node& ScrollRect::EnsureContent() {
    if (!_content) {
        Node& viewport = GetNode().AddChild("viewport");
        viewport.SetAsFirstSibling();
        viewport.Stretch();
        // The viewport is not remembered here: Viewport() finds it as the content's parent, so
        // moving the content to another node changes the viewport too.
        _content = &viewport.AddChild("content");
        _content->Stretch();
    }
    return *_content;
}

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

Rect ScrollRect::ContentBounds() const {
    const Rect bounds = Affine::From(_content->LocalPosition(), 0, _content->Scale()).Bounds(_content->LocalRect());
    const Vec2 lack = glm::max(Viewport()->Size() - bounds.Size(), Vec2(0));
    // A content smaller than the view is padded to its size, shared out by the pivot: at 100 high
    // in a view of 300 with pivot y 1, all 200 go below, so it rests at the top.
    return {bounds.min - lack * _content->Pivot(), bounds.max + lack * (1.f - _content->Pivot())};
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    if (_movementType == MovementType::Unrestricted) return {};
    const Vec2 move = position - _content->AnchoredPosition();
    const Rect bounds = ContentBounds(), view = Viewport()->LocalRect();
    // The bounds are those of the present position, hence the shift by move. With the view at
    // 0..300 and the bounds at -200..300, a move of 250 leaves a gap of 50 at the lower end, and
    // the result is -50. As the bounds are no smaller than the view, at most one term per axis
    // differs from 0.
    return (glm::min(view.min - bounds.min - move, Vec2(0)) + glm::max(view.max - bounds.max - move, Vec2(0))) * Axes();
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!_content) return {};
    const Rect bounds = ContentBounds(), view = Viewport()->LocalRect();
    const Vec2 passed = view.min - bounds.min, slack = bounds.Size() - view.Size();
    // Bounds of -200..300 in a view of 0..300 give 200 / 200 = 1. Without slack there is nothing
    // to divide by, so the answer is 0, or 1 once the content is pulled below the view's lower
    // edge. During an elastic pull the value can leave 0..1.
    const auto along = [&](int axis) {
        return slack[axis] > kRestingDistance    ? passed[axis] / slack[axis]
               : passed[axis] > kRestingDistance ? 1.f
                                                 : 0.f;
    };
    return {along(0), along(1)};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    if (!_content) return;
    // Sizes may have changed since the last layout, and the bounds below must reflect them.
    _content->UpdateLayout();
    const Rect bounds = ContentBounds(), view = Viewport()->LocalRect();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] += (view.min - bounds.min - (bounds.Size() - view.Size()) * position)[axis];
    _content->SetAnchoredPosition(anchored);
    // A fling still under way would carry the content off again.
    _velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!_content || IsDragging()) return;
    _dragPointer = event.pointerId;
    // The delta is taken off so that the movement which began the drag counts too. Viewport space
    // is used because the content itself moves.
    _dragFrom = ScreenToLocal(*Viewport(), event.position - event.delta);
    _contentFrom = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_content || _dragPointer != event.pointerId) return;
    // Measured from the start of the drag and not from the last event, so the stretch below is not
    // applied on top of itself.
    const Vec2 wanted = _contentFrom + (ScreenToLocal(*Viewport(), event.position) - _dragFrom) * Axes();
    const Vec2 back = Overshoot(wanted), view = Viewport()->Size();
    const bool elastic = _movementType == MovementType::Elastic;
    const Vec2 stretch = elastic ? Vec2{Stretched(back.x, view.x), Stretched(back.y, view.y)} : Vec2{};
    // Adding back lands on the end of the range, and taking off stretch lets the content out
    // again: 100 too far in a view of 400 ends about 48 beyond. Clamped has no stretch, and
    // Unrestricted has no back either.
    _content->SetAnchoredPosition(wanted + back - stretch);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    // The speed is kept, for Coast to carry on with.
    if (_dragPointer == event.pointerId) _dragPointer.reset();
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    if (!_content || IsDragging()) return;
    // Most wheels turn one way only, and that serves whichever way the view scrolls.
    const Vec2 notches = _vertical ? event.delta : Vec2{event.delta.x - event.delta.y, 0};
    const Vec2 wanted = _content->AnchoredPosition() - notches * _scrollSensitivity * Axes();
    // The wheel stops at the end of the range, even where a drag could stretch beyond it.
    _content->SetAnchoredPosition(wanted + Overshoot(wanted));
    StopMovement();
}

void ScrollRect::OnDisable() {
    _dragPointer.reset();
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    if (!_content) return;
    Node& viewport = *Viewport();
    // Done once for each new viewport, so a content that gets another parent has that one prepared
    // as well.
    if (std::exchange(_preparedViewport, &viewport) != &viewport) {
        if (!viewport.Get<Mask>()) viewport.Add<Mask>();
        HitArea::Ensure(viewport);
    }
    // Must come before Coast, which takes its range from the content's size.
    _content->UpdateLayout();

    const float seconds = Clock::DeltaTime();
    if (!IsDragging()) {
        Coast(seconds);
    } else if (_inertia && seconds > 0) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // At .02 seconds a frame the weight is .2, so a pointer at 1000 units a second brings the
        // speed from 0 to 200 in the first frame. A pointer held still lets it sink again, so a
        // late release does not fling.
        _velocity = Lerp(_velocity, speed, Clamp01(seconds * kVelocityFollowing));
    }
    _lastPosition = _content->AnchoredPosition();

    if (_lastBounds == ContentBounds() && _lastView == viewport.LocalRect()) return;
    _lastBounds = ContentBounds();
    _lastView = viewport.LocalRect();
    // Raised after the new state is stored, so a listener that moves the content causes another
    // notice in the next frame.
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    Vec2 position = _content->AnchoredPosition();
    const Vec2 back = _movementType == MovementType::Elastic ? Overshoot(position) : Vec2{};
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (std::abs(back[axis]) > kRestingDistance) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float decay = std::exp(-kStiffness * seconds);
            // With back -50, speed 0 and .02 seconds, drift is 20 and decay about .67, so the
            // content moves by -50 + 70 * .67, about -3, and its speed becomes about -268.
            const float drift = (speed - kStiffness * back[axis]) * seconds;
            position[axis] += back[axis] + (drift - back[axis]) * decay;
            speed = (speed - kStiffness * drift) * decay;
        } else if (std::abs(back[axis]) > kRestingDistance / 100) {
            // The spring only nears its goal, so the last tenth of a unit is taken in one step.
            position[axis] += back[axis];
            speed = 0;
        } else {
            // A power of the time passed, so the slowing does not depend on the frame rate: half a
            // second leaves about .37 of the speed.
            speed *= std::pow(kDecelerationRate, seconds);
            if (!_inertia || std::abs(speed) < kRestingSpeed) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    // Clamped content has no spring above; it moves freely and is then put back to the end.
    if (_movementType == MovementType::Clamped) position += Overshoot(position);
    _content->SetAnchoredPosition(position);
}

}  // namespace velvaro
