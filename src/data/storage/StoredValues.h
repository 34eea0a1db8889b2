// Reading stored values that may be damaged, and the JSON forms in which some are kept. Damage never stops the game:
// it is logged, the value is set aside, and whatever can still be read is used.
#pragma once

#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/common/OrderedMap.h"
#include "platform/StoredSettings.h"

namespace velvaro::Stored {

using StoredSettings::KeepDamaged;

// Whether something other than an int is stored under the key; if so, it is kept as damaged.
bool IsDamagedInt(std::string_view key);

// Reads a stored value with `read`, which answers whether it holds what the game could have written. A value that
// does not, or one held back as damaged, is damaged: it is kept aside, and read again as the login reply's copy where
// there is one. False when that will not do either, and the caller repairs what it read.
bool Checked(std::string_view key, const std::function<bool()>& read);

// A stored int, brought within its bounds: a balance below 0 is 0, as spending would have left it. One outside them
// is damaged, as one that holds no number.
int ReadInt(std::string_view key, int fallback, int min, int max = std::numeric_limits<int>::max());

// Visits the members of a stored JSON object, or the items of an array, that can be read, each on its own. The visitor
// answers false for one of the wrong shape. Nothing stored means nothing to visit. A text that is not whole, or that is
// stored and empty, is damaged:
// where the login reply has a copy, `restart` is called and the copy is visited in its place.
using Json = nlohmann::ordered_json;
void ReadObject(std::string_view key, const std::function<bool(const std::string& name, const Json& value)>& visit,
                const std::function<void()>& restart = {});
std::vector<std::string> ReadTextArray(std::string_view key);
OrderedMap<int> ReadCounts(std::string_view key);
// A whole number from 0 to the largest int.
bool IsCount(const Json& value);

std::string Quote(std::string_view text);
std::string ToJson(const std::vector<std::string>& texts);
std::string ToJson(const OrderedMap<int>& counts);

// The pieces of a stored list that are not blank.
std::vector<std::string> ReadList(std::string_view key, char separator);
// The first count numbers of a stored list. One that is missing, unreadable or below the minimum is 0, and damages the
// list.
std::vector<int> ReadNumbers(std::string_view key, char separator, size_t count,
                             int min = std::numeric_limits<int>::min());

}  // namespace velvaro::Stored
