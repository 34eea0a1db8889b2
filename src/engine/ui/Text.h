// A text in its node's rectangle. Along a side that has no length it is unbounded, and aligned about the node.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace velvaro {

class Text : public Graphic {
public:
    Text();
    static void Describe(ComponentSchema& s);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // As the player reads it, without markup.
    std::string PlainText() const { return _richText ? StripMarkup(_text) : _text; }

    float FontSize() const { return _size; }
    void SetFontSize(float size) { Change(_size, size); }
    void SetMinFontSize(float size) { Change(_minSize, size); }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }
    void SetWrap(bool wrap) { Change(_wrap, wrap); }
    void SetRichText(bool rich) { Change(_richText, rich); }
    Color OutlineColor() const { return _outline; }
    void SetOutlineColor(Color color) { _outline = color; }

    // The lines as they stand in the node's rectangle.
    const TextLayout& Lines() const;
    float PreferredWidth() const;
    // At the node's present width.
    float PreferredHeight() const;
    std::optional<float> PreferredLength(int axis) const override {
        return axis == 0 ? PreferredWidth() : PreferredHeight();
    }

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _lines.reset();
        GetNode().MarkLayoutDirty();
    }
    TextStyle Style(float minSize) const { return {_size, minSize, _alignment, _lineSpacing, _wrap, _richText}; }
    Vec2 Box() const;

    std::string _text;
    float _size = 22;
    float _minSize = 0;
    TextAlignment _alignment = TextAlignment::Center;
    float _lineSpacing = 1;
    bool _wrap = true;
    bool _richText = true;
    Color _outline{0, 0, 0, 0};
    float _outlineWidth = 2;
    mutable std::optional<TextLayout> _lines;
    mutable Vec2 _linesBox{};
};

}  // namespace velvaro
