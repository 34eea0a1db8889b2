/*
 * Reads a control's screen rectangle into a position and a size, and tells whether a tap on some
 * control is the one asked for.
 */
#include "dialogue/overlays/BriselTarget.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace velvaro {

BriselTarget::BriselTarget(const Button& button) : BriselTarget(button.GetNode()) {
    _button = &button;
}

bool BriselTarget::IsPressedBy(const Node& control) const {
    return !_button || (control.IsWithin(*_node) && _button->CanBeClicked());
}

BriselTarget& BriselTarget::Update() {
    if (!_node) return *this;
    const Rect rect = ScreenRect(*_node);
    _position = rect.Center();
    // At a scale factor of 2, 200 pixels become 100 units.
    _size = rect.Size() / Canvas::ScaleFactor();
    return *this;
}

}  // namespace velvaro
