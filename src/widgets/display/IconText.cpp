/*
 * Fills a picture and its text in one call; both fields must be set in the template.
 */
#include "widgets/display/IconText.h"

namespace velvaro {

VELVARO_COMPONENT(IconText);
void IconText::Describe(ComponentSchema& s) {
    s.Field("icon", &IconText::_icon).Field("text", &IconText::_text);
}

void IconText::SetContent(const Sprite* sprite, std::string text) {
    _icon->SetSprite(sprite);
    _text->SetText(std::move(text));
}

}  // namespace velvaro
