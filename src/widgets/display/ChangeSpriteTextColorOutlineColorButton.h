// A button with one look while it is disabled and another in every other state.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velvaro {

class ChangeSpriteTextColorOutlineColorButton : public Button {
public:
    ChangeSpriteTextColorOutlineColorButton() { SetDisabledColor({}); }
    static void Describe(ComponentSchema& s);

private:
    void ShowState(State state) override;

    const Sprite* _normalSprite = nullptr;
    const Sprite* _disabledlSprite = nullptr;
    Ref<Text> _text;
    Color _textNormalColor;
    Color _textDisabledColor;
    // The text whose outline changes.
    Ref<Text> _textOutline;
    Color _outlineNormalColor = Color::Bytes(28, 105, 21);
    Color _outlineDisabledColor = Color::Bytes(103, 53, 40);
};

}  // namespace velvaro
