#include "data/storage/StoredValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro::Stored {
namespace {

using Event = Json::parse_event_t;

// Hands over each top-level value as soon as the parser has it, so that a broken tail loses nothing before it.
void ReadContainer(std::string_view key, Event opening,
                   const std::function<bool(const std::string&, const Json&)>& visit) {
    const std::string text = StoredSettings::GetString(key);
    if (text.empty()) return;

    bool opened = false;
    bool intact = true;
    std::string name;
    const auto follow = [&](int depth, Event event, Json& value) {
        if (depth == 0 && event == opening) opened = true;
        if (depth != 1 || !opened || event == Event::object_start || event == Event::array_start) return true;
        if (event == Event::key) {
            name = value.get<std::string>();
        } else if (!visit(name, value)) {
            intact = false;
        }
        return true;
    };
    if (Json::parse(text, follow, false).is_discarded() || !opened || !intact) KeepDamaged(key);
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void KeepDamaged(std::string_view key) {
    const std::string copyKey = fmt::format("{}_DAMAGED", key);
    std::string value = StoredSettings::Show(key);
    if (StoredSettings::GetString(copyKey) == value) return;
    Log::Error("The stored \"{}\" is damaged; it is kept as \"{}\"", key, copyKey);
    StoredSettings::SetString(copyKey, std::move(value));
}

bool IsDamagedInt(std::string_view key) {
    constexpr int kUnreadable = std::numeric_limits<int>::min();
    const bool damaged = StoredSettings::HasKey(key) && StoredSettings::GetInt(key, kUnreadable) == kUnreadable;
    if (damaged) KeepDamaged(key);
    return damaged;
}

int ReadIndex(std::string_view key, int fallback, int min, int max) {
    const int index = StoredSettings::GetInt(key, fallback);
    if (index < min || index > max) KeepDamaged(key);
    return std::max(min, std::min(index, max));
}

void ReadObject(std::string_view key, const std::function<bool(const std::string&, const Json&)>& visit) {
    ReadContainer(key, Event::object_start, visit);
}

std::vector<std::string> ReadTextArray(std::string_view key) {
    std::vector<std::string> texts;
    ReadContainer(key, Event::array_start, [&](const std::string&, const Json& item) {
        if (item.is_string()) texts.push_back(item);
        return item.is_string();
    });
    return texts;
}

OrderedMap<int> ReadCounts(std::string_view key) {
    OrderedMap<int> counts;
    ReadObject(key, [&](const std::string& name, const Json& count) {
        if (IsCount(count)) counts[name] = count;
        return IsCount(count);
    });
    return counts;
}

bool IsCount(const Json& value) {
    return value.is_number_unsigned() && value.get<uint64_t>() <= std::numeric_limits<int>::max();
}

std::string Quote(std::string_view text) {
    return Dump(text);
}

std::string ToJson(const std::vector<std::string>& texts) {
    return Dump(texts);
}

std::string ToJson(const OrderedMap<int>& counts) {
    return Dump(counts);
}

std::vector<std::string> ReadList(std::string_view key, char separator) {
    auto pieces = Split(StoredSettings::GetString(key), separator);
    std::erase_if(pieces, [](const std::string& piece) { return Trim(piece).empty(); });
    return pieces;
}

std::vector<int> ReadNumbers(std::string_view key, char separator, size_t count, int min) {
    auto pieces = Split(StoredSettings::GetString(key, "0"), separator);
    pieces.resize(count, "0");
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        const auto number = ParseInt(piece);
        if (number < min && !piece.empty()) KeepDamaged(key);
        numbers.push_back(number < min ? 0 : *number);
    }
    return numbers;
}

}  // namespace velvaro::Stored
