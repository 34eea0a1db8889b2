#include "engine/text/WorldText.h"

namespace velvaro {

VELVARO_COMPONENT(WorldText);

void WorldText::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    s.Field("text", &WorldText::_text)
        .Field("size", &WorldText::_size)
        .Field("width", &WorldText::_width)
        .Field("alignment", &WorldText::_alignment)
        .Field("color", &WorldText::_color)
        .Field("outline", &WorldText::_outline)
        .Field("outlineWidth", &WorldText::_outlineWidth)
        .Field("pixelsPerUnit", &WorldText::_pixelsPerUnit);
}

void WorldText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void WorldText::Draw(Painter& painter) {
    Layout().Draw(painter, ToWorld(), {}, {_color, _outline, _outlineWidth});
}

const TextLayout& WorldText::Layout() const {
    if (!_layout)
        _layout.emplace(_text, TextStyle{.size = _size, .alignment = _alignment}, Vec2{_width, TextLayout::kUnbounded});
    return *_layout;
}

Affine WorldText::ToWorld() const {
    return GetNode().ToWorld() * Affine::From({}, 0, Vec2(1 / _pixelsPerUnit));
}

}  // namespace velvaro
