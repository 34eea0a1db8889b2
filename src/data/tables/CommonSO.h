// The base of the configuration tables, and their loader. A table holds one list of rows and offers no lookups: those
// belong to the model that loads it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace velvaro {

template <class Record>
class Schema;

struct CommonSO {
    // Always throws: no table is filled from source text while the game runs.
    [[noreturn]] void LoadCSVData(std::string_view csvPath) const;

    std::string_view ClassName;
};

// Reads "TableAssets/<class name>" afresh. Throws ContentError when it is missing or malformed.
template <class Table>
Table ResourcesLoadSO();

// The first row whose member (a field or a property) equals the key, or null.
auto* FindRow(auto& rows, auto member, const auto& key) {
    const auto found = std::ranges::find(rows, key, member);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace velvaro
