/*
 * Loads a page's compressed texture levels on another thread and hands them to a texture writer.
 * Prepare starts the decoding and can be polled; Upload waits for the result and uses it up.
 */
#include "engine/render/AtlasPage.h"

#include <zstd.h>

#include <fstream>

#include "engine/core/Resources.h"

namespace velvaro {
namespace {

constexpr auto kEnding = ".page";

// The levels from the given one on, each of which is a frame of its own in the file: the sizes of all of them in turn
// as they come out. Null unless the file holds exactly those.
std::unique_ptr<uint8_t[]> Decode(const std::filesystem::path& file, std::vector<size_t> levelBytes, int firstLevel) {
    // Opened at the end so that tellg gives the size.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return nullptr;
    std::string compressed(stream.tellg(), '\0');
    stream.seekg(0).read(compressed.data(), std::ssize(compressed));
    size_t kept = 0;
    for (int level = firstLevel; level < std::ssize(levelBytes); ++level) kept += levelBytes[level];
    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(kept);
    std::string_view rest = compressed;
    uint8_t* to = pixels.get();
    for (int level = 0; level < std::ssize(levelBytes); ++level) {
        // Finds where the frame ends without decompressing it, so levels before firstLevel are
        // merely skipped.
        const size_t frame = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
        if (ZSTD_isError(frame)) return nullptr;
        if (level >= firstLevel) {
            if (ZSTD_decompress(to, levelBytes[level], rest.data(), frame) != levelBytes[level]) return nullptr;
            to += levelBytes[level];
        }
        rest.remove_prefix(frame);
    }
    // Bytes left over mean that the file does not match the expected levels.
    return rest.empty() ? std::move(pixels) : nullptr;
}

}  // namespace

bool AtlasPage::Prepare(int firstLevel) const {
    // The future is invalid before the first call and after Upload has taken the pixels; both
    // start a new decoding, as does another first level.
    if (!_pixels.valid() || _firstLevel != firstLevel) {
        std::vector<size_t> levelBytes;
        for (int level = 0; level <= kHalvings; ++level) levelBytes.push_back(StartOf(level + 1) - StartOf(level));
        _firstLevel = firstLevel;
        // Replacing a future from std::async waits for its task, so changing the level midway can
        // block.
        _pixels = std::async(std::launch::async, Decode, Resources::Find(_path, kEnding).value_or(""),
                             std::move(levelBytes), firstLevel);
    }
    return _pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPage::Upload(TextureWriter& writer) const {
    const int first = writer.FirstLevel();
    // Makes sure that the future is valid and for this level; get then waits if needed.
    Prepare(first);
    const auto pixels = _pixels.get();
    if (!pixels) throw ContentError(_path + kEnding + ": missing or damaged");
    for (int level = first; level <= kHalvings; ++level)
        writer.WriteLevel(level, pixels.get() + StartOf(level) - StartOf(first));
}

size_t AtlasPage::StartOf(int level) const {
    size_t start = 0;
    // Both sides halve per level: with 64 bytes a row and 16 rows, level 1 starts at 1024 and
    // level 2 at 1280.
    for (int i = 0; i < level; ++i) start += (RowBytes() >> i) * (Height() >> i);
    return start;
}

}  // namespace velvaro
