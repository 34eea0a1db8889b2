// What was decided when the program was built.
#pragma once

#include <filesystem>
#include <string_view>

namespace velvaro::Build {

std::string_view Version();
// True in debug builds, which show the developer's controls.
bool HasDebugControls();
std::filesystem::path SourceFolder();
std::filesystem::path OutputFolder();

}  // namespace velvaro::Build
