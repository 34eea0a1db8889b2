// Finds content by resource path: a file's path below the assets folder, without its ending.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Yaml.h"

namespace velvaro::Resources {

// The ending includes its dot. A path that leads out of the assets folder finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view ending);
bool Exists(std::string_view path, std::string_view ending = ".yaml");
// The paths of the resources in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

// These throw ContentError when the resource is missing or malformed.
std::string ReadText(std::string_view path, std::string_view ending);
const Yaml& ReadYaml(std::string_view path);

// For this run, the text stands in for the file of that name (ending included).
void Provide(std::string file, std::string text);
// For this run, the folder is searched before the others.
void AddFolder(std::filesystem::path folder);

}  // namespace velvaro::Resources
