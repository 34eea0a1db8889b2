/*
 * Finds the bold faces through fontconfig, then measures characters and draws them as coverage
 * bitmaps with FreeType. Both Advance and Render ask Faces for the first face that has the
 * character, so width and picture come from the same font. Advances are kept per character;
 * bitmaps are made anew on each call, and it is for the caller to keep them.
 */
#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftstroke.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Run.h"

namespace velvaro {
namespace {

// FreeType counts in sixty-fourths of a pixel.
constexpr int kUnitsPerStep = 64 / GlyphKey::kStepsPerPixel;

struct FontFile {
    std::string path;
    int index = 0;
};

// Those of the families that are installed in bold, in order; none without the first.
std::vector<FontFile> FindFiles() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    std::vector<FontFile> files;
    for (const char* name : {"Noto Sans CJK TC:style=Bold", "DejaVu Sans:style=Bold"}) {
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
            FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
        const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
            FcFontList(config.get(), pattern.get(), wanted.get()), FcFontSetDestroy);
        FcChar8* path = nullptr;
        // The path belongs to the pattern, so it is copied into the list while the set is still
        // alive. Stopping here keeps a fallback from standing in for the first family.
        if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
            break;
        // One file may hold several faces; the index tells which, and stays 0 if the pattern has
        // none.
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0,
                            &files.emplace_back(reinterpret_cast<const char*>(path)).index);
    }
    return files;
}

}  // namespace

struct Font::Faces {
    // The stroker goes first because it was made from the library. Closing the library also closes
    // the faces opened from it.
    ~Faces() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // A character that no face has is shown as the first one's sign for that.
    std::pair<FT_Face, FT_UInt> Find(char32_t code) const {
        for (const FT_Face face : all) {
            // FreeType gives index 0 for a character that the face lacks, so the search moves on
            // to the next face.
            if (const FT_UInt index = FT_Get_Char_Index(face, code)) return {face, index};
        }
        return {all.front(), 0};
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> all;
};

Font& Font::Current() {
    return ForTheRun<Font>();
}

Font::Font() : _faces(std::make_unique<Faces>()) {
    // The installed fonts are searched once per process, while each Font opens its own library and
    // faces.
    static const std::vector<FontFile> kFiles = FindFiles();
    FT_Init_FreeType(&_faces->library);
    FT_Stroker_New(_faces->library, &_faces->stroker);
    for (const FontFile& file : kFiles) {
        FT_Face face = nullptr;
        if (FT_New_Face(_faces->library, file.path.c_str(), file.index, &face) != 0) break;
        _faces->all.push_back(face);
    }
    if (_faces->all.empty())
        throw std::runtime_error("The font Noto Sans CJK TC Bold is missing; install fonts-noto-cjk.");
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [known, isNew] = _advances.try_emplace(code);
    if (isNew) {
        const auto [face, index] = _faces->Find(code);
        FT_Fixed advance = 0;
        // Unscaled, the advance is in font units, so one value serves all sizes: 600 units of 1000
        // per em give 0.6, or 12 pixels at size 20.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        known->second = static_cast<float>(advance) / face->units_per_EM;
    }
    return known->second;
}

GlyphBitmap Font::Render(const GlyphKey& key) {
    const auto [face, index] = _faces->Find(key.code);
    FT_Glyph glyph = nullptr;
    // Without a resolution FreeType takes 72 dpi, where a point is a pixel: a key size of 80 is
    // 1280 units, or 20 pixels. Embedded bitmaps are refused because the stroker needs an outline.
    // A failure gives an empty bitmap, which GlyphCache treats as a blank.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6{key.size} * kUnitsPerStep, 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (key.outline > 0) {
        FT_Stroker_Set(_faces->stroker, FT_Fixed{key.outline} * kUnitsPerStep, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone and puts it in place of the glyph, which gives a filled,
        // larger shape to lie beneath the plain one.
        FT_Glyph_StrokeBorder(&glyph, _faces->stroker, false, true);
    }

    GlyphBitmap result;
    FT_Vector origin{FT_Pos{key.shift} * kUnitsPerStep, 0};
    // On success the bitmap replaces the outline in the same variable; on failure the outline
    // stays there. Either way one release below is enough.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
        for (int y = 0; y < result.height; ++y) {
            // Rows in FreeType's buffer may be padded, so they are copied one by one; GlyphCache
            // counts on rows of exactly the width.
            const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            result.coverage.insert(result.coverage.end(), row, row + result.width);
        }
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace velvaro
