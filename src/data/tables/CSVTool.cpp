/*
 * Cuts comma-separated lines into fields and maps column titles to their positions.
 */
#include "data/tables/CSVTool.h"

#include "engine/core/Strings.h"

namespace velvaro::CSVTool {

std::vector<std::string> StringToArry(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (const std::string& piece : Split(line, ',')) {
        // Split also cuts at commas inside quotes, so the pieces are joined again until one ends
        // in a quote: "a,b",c arrives as three pieces and leaves as the fields a,b and c.
        field = inQuotes ? field + ',' + piece : piece;
        inQuotes = (inQuotes || piece.starts_with('"')) && !piece.ends_with('"');
        if (!inQuotes) fields.emplace_back(Trim(Replace(field, "\"", "")));
    }
    return fields;
}

std::map<std::string, int> HeaderParse(const std::vector<std::string>& titles) {
    std::map<std::string, int> positions;
    for (int position = 0; const std::string& title : titles) {
        if (!positions.emplace(title, position++).second) throw std::invalid_argument("duplicate column " + title);
    }
    return positions;
}

}  // namespace velvaro::CSVTool
