// Controls that are tapped.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

// Takes the taps on its own rectangle and on the graphics below it. While pressed it darkens and is drawn sunk.
class Button : public Component, public PressHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    static void Describe(ComponentSchema& s);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Also false while it is hidden or a canvas group forbids it.
    bool CanBeClicked() const;
    State CurrentState() const;
    // The image that shows the state: its own, unless another is named. It may be null.
    Image* TargetImage() const { return _target ? _target.Get() : GetNode().Get<Image>(); }
    // How far below its place it is drawn now.
    float Sunk() const;

    // Does what a tap does: the template's handler first, then the signal.
    void Click();
    Signal<> OnClick;

protected:
    void OnEnable() override;
    void OnDisable() override { _pressed = false; }
    // An override calls this first.
    virtual void ShowState(State state);
    virtual void Clicked();

    void SetDisabledColor(Color color) { _disabledColor = color; }

private:
    void OnPointerDown(const PointerEvent&) override { SetPressed(CanBeClicked()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void SetPressed(bool pressed);
    bool ShowsPress() const;

    Callback _onClick;
    bool _interactable = true;
    Ref<Image> _target;
    Color _pressedColor{.88f, .86f, .84f};
    Color _disabledColor{.7f, .66f, .64f};
    const Sprite* _pressedSprite = nullptr;
    const Sprite* _disabledSprite = nullptr;
    float _sink = 3;
    std::optional<bool> _feedback;
    bool _pressed = false;
};

// A button that each tap switches on or off.
class Toggle : public Button {
public:
    static void Describe(ComponentSchema& s);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Signal<bool> OnValueChanged;

protected:
    void OnEnable() override;
    void Clicked() override;

private:
    bool _isOn = false;
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
};

}  // namespace velvaro
