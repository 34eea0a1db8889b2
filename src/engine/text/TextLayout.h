// A text broken into lines for a box. Measuring needs no renderer and makes no glyph pictures.
//
// With rich text, <color=#rrggbb>...</color> colours what it encloses; markup that is broken shows as it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Codec.h"

namespace velvaro {

class Painter;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// All that decides where the glyphs go. Lengths are in the box's units.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 22;
    // When above zero, the text shrinks as far as this to fit its box.
    float minSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    // A factor of the usual distance between lines, which is TextLayout::kLineHeight sizes.
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
};

struct TextPaint {
    // Markup replaces the colour, but keeps its alpha, which also fades the outline.
    Color color;
    Color outlineColor{0, 0, 0, 0};
    // How far the outline reaches beyond the glyphs.
    float outlineWidth = 0;
};

// The text as it reads, without its valid markup.
std::string StripMarkup(std::string_view text);

class TextLayout {
public:
    static constexpr float kLineHeight = 1.3f;
    static constexpr float kUnbounded = 1e6f;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(kUnbounded));

    // The widest line by the height of all lines. In an unbounded box, this is the preferred size.
    Vec2 Size() const { return _size; }
    // The style's size, or what it has shrunk to.
    float FontSize() const { return _fontSize; }
    int LineCount() const { return Count(_lines); }

    // Below, the text is aligned in a rectangle, which as a rule has the size of the box. Indexes count the code points
    // that are left without the markup.
    Rect Bounds(const Rect& rect) const;
    // The caret before a character or at the end: without width, and as high as the line.
    Rect CaretAt(int index, const Rect& rect) const;
    int IndexNearest(Vec2 point, const Rect& rect) const;
    void Draw(Painter& painter, const Affine& toWorld, const Rect& rect, const TextPaint& paint) const;

private:
    struct Character {
        char32_t code;
        std::optional<Color> color;
        // In font sizes; x counts from the start of the line.
        float advance = 0;
        float x = 0;
    };
    struct Line {
        int first;
        int end;
        float width;
    };

    friend std::string StripMarkup(std::string_view text);
    static std::vector<Character> Parse(std::string_view text, bool richText);

    void BreakLines(float width);
    float LinePitch() const { return _fontSize * kLineHeight * _style.lineSpacing; }
    // The left end of a line, at half its height.
    Vec2 LineStart(int line, const Rect& rect) const;
    float GlyphScale(float shownScale) const;

    TextStyle _style;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Vec2 _size{};
    mutable float _lastShownScale = 0;
};

}  // namespace velvaro
