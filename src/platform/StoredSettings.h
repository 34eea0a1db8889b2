// The device's stored settings: ints, floats and texts by key. One frame's writes reach the disk together or not at
// all. Until Open is called they are kept in memory only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace velvaro::StoredSettings {

using Value = std::variant<int, float, std::string>;

// The keys whose values are held back from upload, one a line: damaged ones that no login reply has answered yet.
constexpr std::string_view KEY_HELD_BACK = "KEY_HELD_BACK";

// Loads the database, making it if need be. A damaged one, or one whose keys are not unique, is set aside under another
// name. Throws, naming the file and why, when it cannot be opened for writing.
void Open(const std::filesystem::path& file);

// Why the changes are not being stored.
enum class Fault { None, Full, ReadOnly, Failing };
// Raised when storing begins to fail, with why, and with Fault::None once it stores again. Meanwhile the changes are
// kept and tried again, and what was stored before stays as it was.
Signal<Fault>& OnFaultChanged();

// A value of another kind reads as what it holds: a whole number stored as a text or as a real is an int, a number
// stored as a text is a real, and a number is a text. A value that holds nothing of the kind asked for reads as the
// fallback and is kept as damaged.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);
std::vector<std::string> Keys();
// The value whatever its kind, for showing it to a developer.
std::string Show(std::string_view key);

// The value whatever its kind.
std::optional<Value> Find(std::string_view key);

// Logs, and copies the value to "<key>_DAMAGED", which is never uploaded; the same damage is reported only once. The
// key is held back from upload, across launches, until a login reply has been read: what the game writes in its
// place meanwhile is not the player's progress, and must not be sent over the server's copy.
void KeepDamaged(std::string_view key);
// Whether the key is held back from upload.
bool WasDamaged(std::string_view key);
// A damaged key, read again: replaced by the login reply's copy where there is one, which it then answers true for.
// Where the reply has been read and holds none, what the game repairs it to is progress again.
bool TakeCopy(std::string_view key);
// The login reply's values by key. Every key held back takes its copy; the keys for which the reply has none are
// answered, so that what the game made of them is uploaded in their place.
std::vector<std::string> CopiesArrived(std::map<std::string, Value, std::less<>> copies);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Set(std::string_view key, Value value);
void DeleteKey(std::string_view key);
// Empties the store. Whatever keeps stored values in memory too forgets them on OnDeleteAll, so that nothing of what
// was wiped is written or sent again.
void DeleteAll();
Signal<>& OnDeleteAll();

// Makes this frame's commit survive a loss of power too.
void Save();
// Drops every later write of this run.
void Seal();

}  // namespace velvaro::StoredSettings
