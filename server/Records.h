// The players' records, in SQLite. A change has reached the disk when its operation returns; one that fails throws.
#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace velvaro::server {

class Records {
public:
    using Progress = std::map<std::string, std::string>;

    explicit Records(const std::filesystem::path& file);

    // The id of the machine's record, which is made if there is none.
    int RecordOf(const std::string& machineId);
    std::optional<std::string> OwnerOf(int64_t rid);
    Progress Load(int rid);
    void Save(int rid, const Progress& changes);
    void Delete(int rid);

private:
    SQLite::Database _database;
};

}  // namespace velvaro::server
