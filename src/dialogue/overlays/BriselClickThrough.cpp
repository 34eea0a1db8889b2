#include "dialogue/overlays/BriselClickThrough.h"

#include "engine/ui/Canvas.h"

namespace velvaro {

VELVARO_COMPONENT(BriselClickThrough);

void BriselClickThrough::SetRect(BriselTarget target, std::function<void()> callback, float padding, bool autoDisable) {
    SetEnable(true);
    _target = std::move(target);
    _padding = padding;
    _callback = std::move(callback);
    _autoDisable = autoDisable;
    _blockClick = false;
}

bool BriselClickThrough::IsInside(Vec2 point) {
    _target.Update();
    Rect rect = Rect::Around(_target.Position(), _target.Size() * Canvas::ScaleFactor());
    rect.max -= 2 * _padding;
    return rect.Contains(point);
}

Node* BriselClickThrough::ControlAt(Vec2 point) {
    return !_blockClick && IsInside(point) ? ControlBehind(GetNode(), point) : nullptr;
}

void BriselClickThrough::Bubble(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::Down) {
        _pressed = ControlAt(event.position);
        EventSystem::Send(_pressed, action, event);
    } else if (action == PointerAction::Up) {
        // Wherever the finger lifts, or the control would stay pressed.
        EventSystem::Send(std::exchange(_pressed, {}), action, event);
    } else if (Node* control = ControlAt(event.position)) {
        PassClick(*control, event);
    } else if (!_blockClick && !IsInside(event.position) && _outofRangeCallback) {
        std::invoke(std::function(_outofRangeCallback));
    }
}

void BriselClickThrough::PassClick(Node& control, const PointerEvent& event) {
    // Something may have come between, such as a reward to tap away. The tutorial then still needs its tap.
    if (!_target.IsPressedBy(control)) {
        EventSystem::Send(&control, PointerAction::Click, event);
        return;
    }
    // Closed first, as the control or the callback may open the next rectangle.
    const auto callback = std::exchange(_callback, nullptr);
    Close();
    EventSystem::Send(&control, PointerAction::Click, event);
    if (callback) callback();
    if (_autoDisable && _blockClick) SetEnable(false);
}

}  // namespace velvaro
