#include "data/storage/StoredValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro::Stored {
namespace {

// The members of an object or the items of an array, split at the commas between them, so that each is read on its
// own and a broken one costs nothing around it, unless it leaves a bracket or a quote open, or closes the whole text
// early: then it takes every member after it with it. Tells whether the text was whole: opened and closed, with
// nothing after it.
bool SplitContainer(std::string_view text, char open, std::vector<std::string_view>& pieces) {
    text = Trim(text);
    if (!text.starts_with(open)) return false;
    const char close = open == '{' ? '}' : ']';
    int depth = 0;
    bool inText = false;
    size_t start = 1;
    for (size_t at = 1; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') ++at;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (depth > 0 && (c == '}' || c == ']')) {
            --depth;
        } else if (depth == 0 && (c == ',' || c == close)) {
            pieces.push_back(text.substr(start, at - start));
            start = at + 1;
            if (c == close) return start == text.size();
        }
    }
    pieces.push_back(text.substr(start));
    return false;
}

// Whether the text was whole, every piece of the shape that the visitor wants.
bool VisitContainer(std::string_view text, char open,
                    const std::function<bool(const std::string&, const Json&)>& visit) {
    if (text.empty()) return true;
    std::vector<std::string_view> pieces;
    bool intact = SplitContainer(text, open, pieces);
    for (const std::string_view piece : pieces) {
        // Only an empty container has a blank piece.
        if (Trim(piece).empty()) {
            intact = intact && pieces.size() == 1;
            continue;
        }
        const Json one = Json::parse(fmt::format("{}{}{}", open, piece, open == '{' ? '}' : ']'), nullptr, false);
        const bool single = !one.is_discarded() && one.size() == 1;
        if (!single || !visit(one.is_object() ? one.begin().key() : std::string{}, one.front())) intact = false;
    }
    return intact;
}

void ReadContainer(std::string_view key, char open, const std::function<bool(const std::string&, const Json&)>& visit,
                   const std::function<void()>& restart) {
    // The game writes its brackets even around nothing, so a text that is there and empty is none of its.
    const std::string text = StoredSettings::GetString(key);
    if (VisitContainer(text, open, visit) && !(text.empty() && StoredSettings::HasKey(key))) return;
    KeepDamaged(key);
    if (!StoredSettings::TakeCopy(key)) return;
    if (restart) restart();
    if (!VisitContainer(StoredSettings::GetString(key), open, visit))
        Log::Error("The server's copy of \"{}\" is damaged too; what can be read of it is used", key);
}

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool IsDamagedInt(std::string_view key) {
    constexpr int kUnreadable = std::numeric_limits<int>::min();
    return StoredSettings::GetInt(key, kUnreadable) == kUnreadable && StoredSettings::HasKey(key);
}

int ReadInt(std::string_view key, int fallback, int min, int max) {
    int number = 0;
    Checked(key, [&] {
        number = StoredSettings::GetInt(key, fallback);
        return number >= min && number <= max;
    });
    return std::max(min, std::min(number, max));
}

bool Checked(std::string_view key, const std::function<bool()>& read) {
    // What the store reads as, when it held nothing of the kind asked for, or what stands in for a value held back, is
    // not the player's.
    if (read() && !StoredSettings::WasDamaged(key)) return true;
    KeepDamaged(key);
    if (!StoredSettings::TakeCopy(key)) return false;
    if (read()) return true;
    Log::Error("The server's copy of \"{}\" is damaged too", key);
    return false;
}

void ReadObject(std::string_view key, const std::function<bool(const std::string&, const Json&)>& visit,
                const std::function<void()>& restart) {
    ReadContainer(key, '{', visit, restart);
}

std::vector<std::string> ReadTextArray(std::string_view key) {
    std::vector<std::string> texts;
    ReadContainer(
        key, '[',
        [&](const std::string&, const Json& item) {
            if (item.is_string()) texts.push_back(item);
            return item.is_string();
        },
        [&] { texts.clear(); });
    return texts;
}

OrderedMap<int> ReadCounts(std::string_view key) {
    OrderedMap<int> counts;
    ReadObject(
        key,
        [&](const std::string& name, const Json& count) {
            if (IsCount(count)) counts[name] = count;
            return IsCount(count);
        },
        [&] { counts = {}; });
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
    std::vector<int> numbers;
    Checked(key, [&] {
        auto pieces = Split(StoredSettings::GetString(key, "0"), separator);
        bool sound = true;
        pieces.resize(count, "0");
        numbers.clear();
        for (const std::string& piece : pieces) {
            const auto number = ParseInt(piece);
            sound = sound && (number >= min || piece.empty());
            numbers.push_back(number < min ? 0 : *number);
        }
        return sound;
    });
    return numbers;
}

}  // namespace velvaro::Stored
