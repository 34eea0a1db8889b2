// Reads comma-separated source text, for importing a table from a spreadsheet. The running game does not use it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velvaro::CSVTool {

// The trimmed fields of a line. A field in double quotes may hold commas; one that is never closed is dropped.
std::vector<std::string> StringToArry(std::string_view line);
// The position of each title. Throws when a title occurs twice.
std::map<std::string, int> HeaderParse(const std::vector<std::string>& titles);

}  // namespace velvaro::CSVTool
