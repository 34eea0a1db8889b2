/*
 * Turns a value into a fill amount, a fill length or a place between milestones, according to the
 * image's type and the multi-node switch. SetValue is the centre of it: FillCoroutine calls it
 * frame by frame, and it hands over to SizeFill, MoveThumb or FillAlongNodes. The range has to be
 * set first, since a later change of it redraws nothing. In multi-node mode the same call also
 * tells the milestones the value.
 */
#include "widgets/progress/ProgressBar.h"

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

// Where the value lies between two others, from 0 to 1.
float FractionOf(float value, float from, float to) {
    // Avoids a division by zero when two marks share a value.
    if (to <= from) return value >= to ? 1 : 0;
    return Clamp01((value - from) / (to - from));
}

}  // namespace

VELVARO_COMPONENT(ProgressBar);
void ProgressBar::Describe(ComponentSchema& s) {
    s.Field("minValue", &ProgressBar::minValue)
        .Field("maxValue", &ProgressBar::maxValue)
        .Field("fillImage", &ProgressBar::_fillImage)
        .Field("fillMethod", &ProgressBar::_fillMethod)
        .Field("edgeDirection", &ProgressBar::_edgeDirection)
        .Field("inset", &ProgressBar::_inset)
        .Field("thumb", &ProgressBar::_thumb)
        .Field("enableMutiNode", &ProgressBar::_enableMutiNode)
        .Field("NodesLayout", &ProgressBar::_nodesLayout)
        .Handler("NotifyProgressNodeClicked", &ProgressBar::NotifyProgressNodeClicked);
}

void ProgressBar::SetValue(float value) {
    // If the limits are crossed this yields minValue, where std::clamp would be undefined.
    _curValue = std::max(minValue, std::min(value, maxValue));
    if (!_fillImage) return;
    const bool hasRange = maxValue > minValue;
    // FractionOf calls an empty range full, so the case is settled here to draw it empty.
    const float fraction = hasRange ? FractionOf(_curValue, minValue, maxValue) : 0;

    if (ImageType() == Image::Type::Filled) {
        _fillImage->SetFillAmount(fraction);
        // A radial fill has no axis for the thumb to follow.
        if (_fillMethod != Image::FillMethod::Radial) MoveThumb(_fillMethod == Image::FillMethod::Vertical, fraction);
    } else if (ImageType() == Image::Type::Sliced && !_enableMutiNode) {
        SizeFill(fraction * GetNode().Size()[Axis()]);
        MoveThumb(Axis(), fraction);
    } else if (ImageType() == Image::Type::Sliced && _nodesLayout) {
        hasRange ? FillAlongNodes(value) : SizeFill(0);
    }
}

// Beyond the last milestone the fill goes on towards the end of the bar.
void ProgressBar::FillAlongNodes(float value) {
    struct Mark {
        float value, position;
    };
    Mark from{0, 0};
    Mark to{maxValue, GetNode().Size()[Axis()]};
    // The milestones must come in rising order, as the first one at or above the value ends the
    // search. With 10 at position 100 and 30 at 200, a value of 20 fills to 150.
    for (const ProgressNode* node : _nodesLayout->GetAllInChildren<ProgressNode>()) {
        const Mark mark{node->NodeValue, node->GetNode().AnchoredPosition()[Axis()]};
        if (mark.value >= value) {
            to = mark;
            break;
        }
        from = mark;
    }
    // Milestones listen to this and compare the clamped value with their own.
    OnProgressPoingChecked.Raise(_curValue);
    SizeFill(Lerp(from.position, to.position, FractionOf(value, from.value, to.value)));
}

void ProgressBar::SizeFill(float length) {
    Node& fill = _fillImage->GetNode();
    const int axis = Axis();
    const bool fromFarEdge = _edgeDirection == Edge::Right || _edgeDirection == Edge::Top;
    Vec2 anchorMin = fill.AnchorMin(), anchorMax = fill.AnchorMax();
    // With both anchors on one edge, the offsets differ by exactly the length, whatever the size
    // of the parent.
    anchorMin[axis] = anchorMax[axis] = fromFarEdge ? 1 : 0;
    Vec2 min = fill.OffsetMin(), max = fill.OffsetMax();
    // From the far edge, a length of 80 and an inset of 5 give offsets of -85 and -5.
    min[axis] = fromFarEdge ? -_inset - length : _inset;
    max[axis] = min[axis] + length;
    fill.SetAnchors(anchorMin, anchorMax);
    fill.SetOffsets(min, max);
}

void ProgressBar::MoveThumb(int axis, float fraction) {
    if (!_thumb) return;
    Vec2 position = _thumb->AnchoredPosition();
    // Measured from the middle of the bar: at a width of 200, a fraction of .75 gives 50.
    position[axis] = (fraction - .5f) * GetNode().Size()[axis];
    _thumb->SetAnchoredPosition(position);
}

Task<> ProgressBar::FillCoroutine(float targetValue, float speed, std::function<void()> onUpdate,
                                  std::function<void()> onComplete) {
    // The running value is kept here, so a SetValue from elsewhere during the fill is overwritten
    // on the next frame.
    float value = _curValue;
    const float range = maxValue - minValue;
    do {
        co_await NextFrame();
        // The minimum lands exactly on the target or the maximum, which is why the loop can
        // compare floats for equality. Over a range of 200, a speed of .5 adds 100 a second.
        value = std::min({value + Clock::DeltaTime() * speed * range, targetValue, maxValue});
        SetValue(value);
        if (onUpdate) onUpdate();
    } while (value != targetValue && value != maxValue);
    if (onComplete) onComplete();
}

void ProgressBar::Init(Image::Type type) {
    // An existing fill keeps its own type, whatever is asked for.
    if (_fillImage) return;
    Node& mask = GetNode().AddChild("Mask");
    mask.Stretch();
    mask.Add<Image>();
    mask.Add<Mask>().SetShowGraphic(false);
    Node& fill = mask.AddChild("Fill");
    fill.Stretch();
    _fillImage = &fill.Add<Image>();
    _fillImage->SetType(type);
}

void ProgressBar::SetFillMethod(Image::FillMethod method) {
    // Kept as well as passed on, because SetValue picks the thumb's axis from it. The image must
    // exist by now, from the template or from Init.
    _fillMethod = method;
    _fillImage->SetFillMethod(method);
}

void ProgressBar::SetFillSprite(const Sprite* sprite, Color color) {
    _fillImage->SetSprite(sprite);
    SetFillSpriteColor(color);
}

}  // namespace velvaro
