/*
 * Swaps the sprite, text colour and outline colour whenever the button shows a state. Everything
 * but Disabled counts as normal, so hovering or pressing changes nothing here beyond what the base
 * button does.
 */
#include "widgets/display/ChangeSpriteTextColorOutlineColorButton.h"

namespace velvaro {

VELVARO_COMPONENT(ChangeSpriteTextColorOutlineColorButton);
void ChangeSpriteTextColorOutlineColorButton::Describe(ComponentSchema& s) {
    using Self = ChangeSpriteTextColorOutlineColorButton;
    // The base button's own fields are described first, so that templates can still set them.
    Button::Describe(s);
    s.Field("normalSprite", &Self::_normalSprite)
        .Field("disabledlSprite", &Self::_disabledlSprite)
        .Field("text", &Self::_text)
        .Field("textNormalColor", &Self::_textNormalColor)
        .Field("textDisabledColor", &Self::_textDisabledColor)
        .Field("textOutline", &Self::_textOutline)
        .Field("outlineNormalColor", &Self::_outlineNormalColor)
        .Field("outlineDisabledColor", &Self::_outlineDisabledColor);
}

void ChangeSpriteTextColorOutlineColorButton::ShowState(State state) {
    // The base shows the state first and this look is applied on top of it. The image and both
    // texts are optional; whichever is absent is skipped.
    Button::ShowState(state);
    const bool disabled = state == State::Disabled;
    if (Image* image = TargetImage()) image->SetSprite(disabled ? _disabledlSprite : _normalSprite);
    if (_text) _text->SetColor(disabled ? _textDisabledColor : _textNormalColor);
    if (_textOutline) _textOutline->SetOutlineColor(disabled ? _outlineDisabledColor : _outlineNormalColor);
}

}  // namespace velvaro
