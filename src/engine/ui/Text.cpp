/*
 * Lays out a string in its node's rectangle and paints it. The layout is made when first needed
 * and kept until Change drops it or the box differs. The preferred sizes are measured on layouts
 * of their own, which leaves the kept one alone.
 */
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(Text);

Text::Text() {
    SetColor(Color::Bytes(0x5a, 0x34, 0x26));
    SetRaycastTarget(false);
}

void Text::Describe(ComponentSchema& s) {
    Graphic::Describe(s);
    s.Field("text", &Text::_text)
        .Field("size", &Text::_size)
        .Field("minSize", &Text::_minSize)
        .Field("alignment", &Text::_alignment)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("wrap", &Text::_wrap)
        .Field("richText", &Text::_richText)
        .Field("outline", &Text::_outline)
        .Field("outlineWidth", &Text::_outlineWidth);
}

void Text::SetText(std::string text) {
    Change(_text, std::move(text));
}

Vec2 Text::Box() const {
    const Vec2 size = GetNode().Size();
    return {size.x > 0 ? size.x : TextLayout::kUnbounded, size.y > 0 ? size.y : TextLayout::kUnbounded};
}

// The reference holds until the text changes or the node is resized, since either replaces the
// layout.
const TextLayout& Text::Lines() const {
    if (!_lines || _linesBox != Box()) {
        _linesBox = Box();
        _lines.emplace(_text, Style(_minSize), _linesBox);
    }
    return *_lines;
}

// With a little to spare, so that rounding never breaks a line in a box of this width.
float Text::PreferredWidth() const {
    // A measured 80 becomes 81, and 80.95 becomes 82.
    return _text.empty() ? 0 : std::ceil(TextLayout(_text, Style(0)).Size().x + .1f);
}

float Text::PreferredHeight() const {
    return std::ceil(TextLayout(_text, Style(0), {Box().x, TextLayout::kUnbounded}).Size().y);
}

void Text::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (_text.empty()) return;
    // Colours are read at each draw, so changing one needs no new layout. The outline takes the
    // tint's colour without its alpha.
    const TextPaint paint{GetColor() * tint, _outline * tint.WithAlpha(1), _outline.a > 0 ? _outlineWidth : 0};
    Lines().Draw(painter, toWorld, GetNode().LocalRect(), paint);
}

}  // namespace velvaro
