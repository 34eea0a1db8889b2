// The device's stored settings: ints, floats and texts by key. One frame's writes reach the disk together or not at
// all. Until Open is called they are kept in memory only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velvaro::StoredSettings {

// Loads the database, making it if need be. A damaged one is set aside under another name. Throws, naming the file and
// why, when it cannot be opened for writing.
void Open(const std::filesystem::path& file);

// A value of another kind reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
std::vector<std::string> Keys();
// The value whatever its kind, for showing it to a developer.
std::string Show(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Makes this frame's commit survive a loss of power too.
void Save();
// Drops every later write of this run.
void Seal();

}  // namespace velvaro::StoredSettings
