#include "engine/render/AtlasPage.h"

#include <zstd.h>

#include <fstream>

#include "engine/core/Resources.h"

namespace velvaro {
namespace {

constexpr auto kEnding = ".page";

// Null unless the file holds exactly so many bytes of pixels.
std::unique_ptr<uint8_t[]> Decode(const std::filesystem::path& file, size_t bytes) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return nullptr;
    std::string compressed(stream.tellg(), '\0');
    stream.seekg(0).read(compressed.data(), std::ssize(compressed));
    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(bytes);
    if (ZSTD_decompress(pixels.get(), bytes, compressed.data(), compressed.size()) != bytes) return nullptr;
    return pixels;
}

}  // namespace

bool AtlasPage::Prepare() const {
    if (!_pixels.valid())
        _pixels = std::async(std::launch::async, Decode, Resources::Find(_path, kEnding).value_or(""),
                             StartOf(kHalvings + 1));
    return _pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasPage::Upload(TextureWriter& writer) const {
    Prepare();
    const auto pixels = _pixels.get();
    if (!pixels) throw ContentError(_path + kEnding + ": missing or damaged");
    writer.Write(0, {pixels.get(), StartOf(1)});
    for (int level = 1; level <= kHalvings; ++level) writer.WriteHalving(level, pixels.get() + StartOf(level));
}

size_t AtlasPage::StartOf(int level) const {
    size_t start = 0;
    for (int i = 0; i < level; ++i) start += (RowBytes() >> i) * (Height() >> i);
    return start;
}

}  // namespace velvaro
