// The game's one typeface: Noto Sans CJK TC Bold, and DejaVu Sans for the signs that it lacks.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velvaro {

// Lengths are in quarters of a pixel.
struct GlyphKey {
    static constexpr int kStepsPerPixel = 4;

    bool operator==(const GlyphKey&) const = default;

    char32_t code;
    int size;
    // Above zero, the glyph is grown by this much all round.
    int outline;
    // How far right of a whole pixel the pen stands.
    int shift;
};

struct GlyphBitmap {
    // The upper left corner from the pen, y pointing up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

class Font {
public:
    // Throws when the typeface is not installed.
    static Font& Current();
    Font();
    ~Font();

    // In font sizes.
    float Advance(char32_t code);
    GlyphBitmap Render(const GlyphKey& key);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace velvaro
