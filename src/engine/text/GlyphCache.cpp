/*
 * Keeps rendered glyphs in large shared textures and hands out where each one lies. Get looks a
 * glyph up and has Font render it if it is new; Place then packs it from left to right on shelves
 * that follow one another down the last page.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/Clock.h"

namespace velvaro {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
// With more than these, the next frame starts afresh.
constexpr size_t kMostPages = 2;
// Transparent pixels around a glyph, for filtering to fade into.
constexpr int kMargin = 1;

}  // namespace

const GlyphCache::Glyph& GlyphCache::Get(const GlyphKey& key) {
    const int64_t frame = Clock::Frame();
    // Only the first call of a frame may clear, as textures handed out earlier in the frame must
    // last. Glyphs point into the pages, so both go together; Place resets the shelf when it finds
    // no page.
    if (std::exchange(_frame, frame) != frame && _pages.size() > kMostPages) {
        _glyphs.clear();
        _pages.clear();
    }
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    return _glyphs[key] = Place(Font::Current().Render(key));
}

GlyphCache::Glyph GlyphCache::Place(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin, height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || width > kPageWidth || height > kPageHeight) return {};
    if (_shelf.x + width > kPageWidth) _shelf = {.y = _shelf.y + _shelf.height};
    if (_pages.empty() || _shelf.y + height > kPageHeight) {
        // A deque does not move its elements when it grows at the end, so the pointers in older
        // glyphs hold.
        _pages.emplace_back(kPageWidth, kPageHeight);
        _shelf = {};
    }

    PixelTexture& page = _pages.back();
    uint8_t* corner = page.Edit(_shelf.y, height).data() + _shelf.x * Texture::kBytesPerPixel;
    for (int y = -kMargin; y < bitmap.height + kMargin; ++y) {
        uint8_t* pixel = corner + (y + kMargin) * page.RowBytes();
        for (int x = -kMargin; x < bitmap.width + kMargin; ++x, pixel += Texture::kBytesPerPixel) {
            const bool inside = x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height;
            // White even where transparent, so that filtering does not darken the edges.
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = inside ? bitmap.coverage[y * bitmap.width + x] : 0;
        }
    }

    // With top 15 and 18 rows, the padded glyph reaches from -4 to 16. Texture rows run downwards,
    // so the lower edge takes the larger v.
    const Vec2 lowerLeft{bitmap.left - kMargin, bitmap.top + kMargin - height}, pageSize{kPageWidth, kPageHeight};
    const Glyph glyph{&page,
                      {lowerLeft, lowerLeft + Vec2{width, height}},
                      {Vec2{_shelf.x, _shelf.y + height} / pageSize, Vec2{_shelf.x + width, _shelf.y} / pageSize}};
    _shelf.x += width;
    _shelf.height = std::max(_shelf.height, height);
    return glyph;
}

}  // namespace velvaro
