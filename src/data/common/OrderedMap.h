// A map from text that keeps the order of insertion. Lookups are linear, so it suits a few hundred entries at most.
#pragma once

#include <nlohmann/ordered_map.hpp>
#include <string>

namespace velvaro {

template <class Value>
using OrderedMap = nlohmann::ordered_map<std::string, Value>;

}  // namespace velvaro
