#include "engine/text/TextLayout.h"

#include <utf8proc.h>

#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/text/GlyphCache.h"

namespace velvaro {
namespace {

// The middle of a Chinese character, in font sizes above the baseline.
constexpr float kMiddle = .38f;
// So that a text still fits a box of its own preferred width after rounding.
constexpr float kSlack = .01f;
constexpr float kShrinkStep = 1;

constexpr std::u32string_view kNeverStartALine = U"，。、！？；：）」』】》〉〕…‥～—・．％”’,.!?;:)]}%~";
constexpr std::u32string_view kNeverEndALine = U"（「『【《〈〔“‘([{";
constexpr std::u32string_view kOpenColor = U"<color=";
constexpr std::u32string_view kCloseColor = U"</color>";
constexpr size_t kLongestTag = std::string_view("<color=#rrggbbaa>").size();

bool IsWide(char32_t code) {
    constexpr char32_t kFirstIdeographicBlock = 0x2e80;
    return code >= kFirstIdeographicBlock;
}

// Controls, joiners and variation selectors.
bool IsInvisible(char32_t code) {
    const utf8proc_property_t& property = *utf8proc_get_property(static_cast<utf8proc_int32_t>(code));
    return property.category == UTF8PROC_CATEGORY_CC || property.ignorable;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverStartALine.find(after) != kNeverStartALine.npos ||
        kNeverEndALine.find(before) != kNeverEndALine.npos)
        return false;
    return before == ' ' || IsWide(before) || IsWide(after);
}

// In fractions of the room that is left over, from the upper left.
Vec2 Anchor(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2{index % 3, index / 3} / 2.f;
}

int Steps(float pixels) {
    return RoundToInt(pixels * GlyphKey::kStepsPerPixel);
}

}  // namespace

std::string StripMarkup(std::string_view text) {
    std::u32string codes;
    for (const auto& character : TextLayout::Parse(text, true)) codes += character.code;
    return ToUtf8(codes);
}

std::vector<TextLayout::Character> TextLayout::Parse(std::string_view text, bool richText) {
    struct Opened {
        size_t at;
        size_t length;
        Color color;
    };
    const std::u32string codes = ToCodePoints(text);
    std::vector<Character> characters;
    std::vector<Opened> opened;
    // An opening tag is kept as text until its closing one is met.
    for (size_t i = 0; i < codes.size(); ++i) {
        if (richText && codes[i] == '<') {
            const auto ahead = std::u32string_view(codes).substr(i, kLongestTag);
            if (ahead.starts_with(kCloseColor) && !opened.empty()) {
                const auto tag = characters.begin() + opened.back().at;
                for (auto each = characters.erase(tag, tag + opened.back().length); each != characters.end(); ++each) {
                    if (!each->color) each->color = opened.back().color;
                }
                opened.pop_back();
                i += kCloseColor.size() - 1;
                continue;
            }
            if (const size_t end = ahead.find('>'); ahead.starts_with(kOpenColor) && end != ahead.npos) {
                if (const auto color = ParseColor(ToUtf8(ahead.substr(0, end).substr(kOpenColor.size()))))
                    opened.push_back({characters.size(), end + 1, *color});
            }
        }
        characters.push_back({codes[i]});
    }
    return characters;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style), _characters(Parse(text, style.richText)), _fontSize(style.size) {
    for (Character& character : _characters)
        character.advance = IsInvisible(character.code) ? 0 : Font::Current().Advance(character.code);

    for (;; _fontSize = std::max(style.minSize, _fontSize - kShrinkStep)) {
        BreakLines(style.wrap ? (box.x + kSlack) / _fontSize : INFINITY);
        _size = {std::ranges::max(_lines, {}, &Line::width).width * _fontSize,
                 (LineCount() - 1) * LinePitch() + kLineHeight * _fontSize};
        // The air above the first line and below the last may stand out.
        const bool fits = _size.x <= box.x + kSlack && _size.y - (kLineHeight - 1) * _fontSize <= box.y;
        if (fits || style.minSize <= 0 || _fontSize <= style.minSize) break;
    }
}

void TextLayout::BreakLines(float width) {
    _lines.clear();
    const int count = Count(_characters);
    int first = 0, lastBreak = 0;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        Character& character = _characters[i];
        character.x = x;
        if (character.code == '\n') {
            _lines.push_back({first, i, std::exchange(x, 0)});
            first = i + 1;
            continue;
        }
        if (i > first && MayBreakBetween(_characters[i - 1].code, character.code)) lastBreak = i;
        x += character.advance;
        if (x <= width || i == first || character.code == ' ') continue;

        // A word that is longer than the line breaks where it must; spaces at the break take no room.
        const int next = lastBreak > first ? lastBreak : i;
        int end = next;
        while (end > first && _characters[end - 1].code == ' ') --end;
        _lines.push_back({first, end, _characters[end].x});
        first = next;
        i = next - 1;
        x = 0;
    }
    _lines.push_back({first, count, x});
}

Rect TextLayout::Bounds(const Rect& rect) const {
    const Vec2 anchor = Anchor(_style.alignment);
    const Vec2 corner = rect.min + (rect.Size() - _size) * Vec2{anchor.x, 1 - anchor.y};
    return {corner, corner + _size};
}

Vec2 TextLayout::LineStart(int line, const Rect& rect) const {
    return {rect.min.x + (rect.Size().x - _lines[line].width * _fontSize) * Anchor(_style.alignment).x,
            Bounds(rect).max.y - kLineHeight * _fontSize / 2 - line * LinePitch()};
}

Rect TextLayout::CaretAt(int index, const Rect& rect) const {
    if (_lines.empty()) return {};
    index = std::max(index, 0);
    int line = LineCount() - 1;
    while (_lines[line].first > index) --line;
    const float x = index < _lines[line].end ? _characters[index].x : _lines[line].width;
    return Rect::Around(LineStart(line, rect) + Vec2{x * _fontSize, 0}, {0, kLineHeight * _fontSize});
}

int TextLayout::IndexNearest(Vec2 point, const Rect& rect) const {
    if (_lines.empty()) return 0;
    const int line = std::clamp(RoundToInt((LineStart(0, rect).y - point.y) / LinePitch()), 0, LineCount() - 1);
    const float x = (point.x - LineStart(line, rect).x) / _fontSize;
    int index = _lines[line].first;
    while (index < _lines[line].end && _characters[index].x + _characters[index].advance / 2 < x) ++index;
    return index;
}

// A text that keeps its scale gets glyphs of exactly that size. One that is being scaled borrows those of the size at
// which texts come to rest, so that it neither wobbles nor has new glyphs made in every frame.
float TextLayout::GlyphScale(float shownScale) const {
    const float last = std::exchange(_lastShownScale, shownScale);
    const bool steady = last == 0 ? shownScale > Screen::Scale() : std::abs(last / shownScale - 1) < 1e-5f;
    return steady ? shownScale : Screen::Scale();
}

void TextLayout::Draw(Painter& painter, const Affine& toWorld, const Rect& rect, const TextPaint& paint) const {
    const Affine view = painter.View(), toScreen = view * toWorld;
    const float shownScale = glm::length(toScreen.y);
    if (_characters.empty() || shownScale == 0 || paint.color.a <= 0) return;
    const float scale = GlyphScale(shownScale);
    const int size = Steps(_fontSize * scale);
    if (size <= 0) return;

    // Glyphs are placed in their own pixels from the upper left of the text. Where those are the screen's, they are
    // laid on them exactly.
    const Rect bounds = Bounds(rect);
    const Vec2 corner{bounds.min.x, bounds.max.y};
    Affine fromGlyphs = toScreen * Affine::From(corner, 0, Vec2(1 / scale));
    if (Steps(_fontSize * toScreen.x.x) == size && Steps(_fontSize * toScreen.y.y) == size && toScreen.x.y == 0)
        fromGlyphs = {.origin = glm::round(fromGlyphs.origin)};
    painter.SetView(fromGlyphs);

    GlyphCache& cache = ForTheRun<GlyphCache>();
    const auto drawGlyphs = [&](int outline) {
        const float reach = (_fontSize + paint.outlineWidth) * scale;
        for (int line = 0; line < LineCount(); ++line) {
            const Vec2 start = (LineStart(line, rect) - corner - Vec2{0, kMiddle * _fontSize}) * scale;
            if (!painter.Sees({start - reach, start + reach + Vec2{_lines[line].width * _fontSize * scale, 0}}))
                continue;
            for (int i = _lines[line].first; i < _lines[line].end; ++i) {
                const Character& character = _characters[i];
                if (character.advance == 0) continue;
                // Letters are spaced to a fraction of a pixel; the upright strokes of ideographs are sharper without.
                const float x = start.x + character.x * _fontSize * scale;
                const int steps = IsWide(character.code) ? Steps(std::round(x)) : Steps(x);
                const auto& glyph = cache.Get({character.code, size, outline, steps % GlyphKey::kStepsPerPixel});
                if (!glyph.texture) continue;
                const Vec2 pen{steps / GlyphKey::kStepsPerPixel, std::round(start.y)};
                const Color own = outline > 0 ? paint.outlineColor : character.color.value_or(paint.color.WithAlpha(1));
                painter.Quad(glyph.texture, {.origin = pen}, glyph.rect, glyph.uv,
                             own.WithAlpha(own.a * paint.color.a));
            }
        }
    };
    if (const int outline = Steps(paint.outlineWidth * scale); outline > 0 && paint.outlineColor.a > 0)
        drawGlyphs(outline);
    drawGlyphs(0);
    painter.SetView(view);
}

}  // namespace velvaro
