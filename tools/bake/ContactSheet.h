// A picture of many drawings side by side, each with its name, logical size and pivot.
#pragma once

#include <filesystem>
#include <vector>

#include "Drawing.h"

namespace velvaro::bake {

void WriteContactSheet(const std::vector<Drawing>& drawings, const std::filesystem::path& png);

}  // namespace velvaro::bake
