// The stored settings as they are on the disk, whatever the game holds in memory: each value with its SQLite kind,
// "integer 12" or "text abc".
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <map>
#include <string>

namespace velvaro {

using SettingsFile = std::map<std::string, std::string, std::less<>>;

inline SettingsFile ReadSettingsFile(const std::filesystem::path& dataFolder) {
    SettingsFile settings;
    SQLite::Database database(dataFolder / "settings.db");
    for (SQLite::Statement rows(database, "SELECT key, typeof(value), value FROM settings"); rows.executeStep();)
        settings[rows.getColumn(0).getString()] = rows.getColumn(1).getString() + " " + rows.getColumn(2).getString();
    return settings;
}

}  // namespace velvaro
