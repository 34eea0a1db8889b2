/*
 * Runs push buttons and toggles. Changes of the interactable and pressed flags lead to a state,
 * which is shown on the target image by sprite or by tint. A click is checked in one place and
 * then carried out by Clicked, where a toggle flips itself before the button's handlers run.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

// A button this large on both sides is the backdrop of something, and should not seem to be pushed in.
constexpr float kBackdropSide = 480;

}  // namespace

VELVARO_COMPONENT(Button);
VELVARO_COMPONENT(Toggle);

void Button::Describe(ComponentSchema& s) {
    s.Field("onClick", &Button::_onClick)
        .Field("interactable", &Button::_interactable)
        .Field("target", &Button::_target)
        .Field("pressedColor", &Button::_pressedColor)
        .Field("disabledColor", &Button::_disabledColor)
        .Field("pressedSprite", &Button::_pressedSprite)
        .Field("disabledSprite", &Button::_disabledSprite)
        .Field("sink", &Button::_sink)
        .Field("feedback", &Button::_feedback);
}

void Button::OnEnable() {
    HitArea::Ensure(GetNode());
    ShowState(CurrentState());
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ShowState(CurrentState());
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) ShowState(CurrentState());
}

bool Button::CanBeClicked() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

Button::State Button::CurrentState() const {
    if (!_interactable) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

// Without an explicit choice the shorter side decides: 600 by 100 shows the press, 500 by 500 does
// not.
bool Button::ShowsPress() const {
    const Vec2 size = GetNode().Size();
    return _feedback.value_or(std::min(size.x, size.y) < kBackdropSide);
}

// The depth is 0 unless the press is shown, so a backdrop stays in place.
float Button::Sunk() const {
    return CurrentState() == State::Pressed && ShowsPress() ? _sink : 0;
}

// A press that should not show looks like the normal state. A sprite for the state takes the place
// of its tint, and the override is left alone when the button has neither sprite.
void Button::ShowState(State state) {
    Image* image = TargetImage();
    if (!image) return;
    const bool pressed = state == State::Pressed && ShowsPress();
    const bool disabled = state == State::Disabled;
    const Sprite* sprite = pressed ? _pressedSprite : disabled ? _disabledSprite : nullptr;
    const Color tint = pressed ? _pressedColor : disabled ? _disabledColor : Color{};
    if (_pressedSprite || _disabledSprite) image->SetOverrideSprite(sprite);
    image->CrossFadeColor(sprite ? Color{} : tint, 0);
}

void Button::Click() {
    if (CanBeClicked()) Clicked();
}

void Button::Clicked() {
    _onClick();
    OnClick.Raise();
}

void Toggle::Describe(ComponentSchema& s) {
    Button::Describe(s);
    s.Field("isOn", &Toggle::_isOn).Field("whenOn", &Toggle::_whenOn).Field("whenOff", &Toggle::_whenOff);
}

void Toggle::OnEnable() {
    Button::OnEnable();
    // Brings the two objects in line with the stored value without raising the event.
    SetIsOnWithoutNotify(_isOn);
}

// Setting the same value raises nothing. The event comes last, so its handlers find the new value
// in place.
void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::Clicked() {
    // Flipping first lets click handlers read the new value.
    SetIsOn(!_isOn);
    Button::Clicked();
}

}  // namespace velvaro
