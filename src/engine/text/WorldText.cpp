/*
 * Lays the text out when a layout is first needed and keeps the result for drawing and for the
 * bounds. A new text throws it away; colours and the outline are handed over at each draw, so
 * changing them costs no new layout.
 */
#include "engine/text/WorldText.h"

namespace velvaro {

VELVARO_COMPONENT(WorldText);

void WorldText::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    s.Field("text", &WorldText::_text)
        .Field("size", &WorldText::_size)
        .Field("width", &WorldText::_width)
        .Field("evenLines", &WorldText::_evenLines)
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
    if (_layout) return *_layout;
    const TextStyle style{.size = _size, .alignment = _alignment};
    _layout.emplace(_text, style, Vec2{_width, TextLayout::kUnbounded});
    while (_evenLines) {
        TextLayout narrower(_text, style, Vec2{_layout->Size().x - 1, TextLayout::kUnbounded});
        if (narrower.LineCount() > _layout->LineCount() || narrower.Size().x >= _layout->Size().x) break;
        _layout = std::move(narrower);
    }
    return *_layout;
}

Affine WorldText::ToWorld() const {
    return GetNode().ToWorld() * Affine::From({}, 0, Vec2(1 / _pixelsPerUnit));
}

}  // namespace velvaro
