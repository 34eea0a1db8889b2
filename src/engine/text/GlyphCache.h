// White pictures of the glyphs drawn lately, each at the pixel size at which it showed.
#pragma once

#include <deque>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace velvaro {

class GlyphCache {
public:
    struct Glyph {
        // Null for a blank.
        const Texture* texture = nullptr;
        // In pixels from the pen.
        Rect rect;
        Rect uv;
    };

    // The texture holds until the end of the frame.
    const Glyph& Get(const GlyphKey& key);

private:
    struct Hash {
        size_t operator()(const GlyphKey& key) const {
            return size_t{key.code} << 32 ^ size_t(key.size) << 16 ^ size_t(key.outline) << 2 ^ size_t(key.shift);
        }
    };

    Glyph Place(const GlyphBitmap& bitmap);

    std::unordered_map<GlyphKey, Glyph, Hash> _glyphs;
    std::deque<PixelTexture> _pages;
    // The free end of the last shelf, and the height of what stands on it.
    PixelRect _shelf;
    int64_t _frame = 0;
};

}  // namespace velvaro
