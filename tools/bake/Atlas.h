// Renders and packs the drawings of one atlas into the files that engine/render/Sprite.cpp reads: <key>.atlas, a list
// of pages and sprites, and for each page <key>-<number>.page, its RGBA pixels and their halvings, compressed with
// zstd.
#pragma once

#include <filesystem>
#include <vector>

#include "Drawing.h"

namespace velvaro::bake {

// A hash of all that goes into the files.
std::string AtlasKey(const std::string& atlas, const std::vector<Drawing>& drawings);

void BakeAtlas(const std::string& atlas, const std::vector<Drawing>& drawings, const std::filesystem::path& folder);

}  // namespace velvaro::bake
