// The players' records, in SQLite. A change has reached the disk when its operation returns; one that fails throws.
#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace velvaro::server {

class Records {
public:
    using Progress = std::map<std::string, std::string>;
    // Keys and values together. A login reply that carries a record this large stays far within the game's line.
    static constexpr int64_t kLargestRecord = 1 << 20;
    // The game's are 36 characters long. Each is kept twice, in its row and in the index that finds it.
    static constexpr size_t kLongestMachineId = 64;
    struct TooLarge : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit Records(const std::filesystem::path& file);

    // The id of the machine's record, which is made if there is none.
    int RecordOf(const std::string& machineId);
    std::optional<std::string> OwnerOf(int64_t rid);
    Progress Load(int rid);
    // Stores nothing and throws TooLarge when the record would grow past its largest.
    void Save(int rid, const Progress& changes);
    void Delete(int rid);

private:
    int64_t SizeOf(int rid);

    SQLite::Database _database;
};

}  // namespace velvaro::server
