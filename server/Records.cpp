/*
 * Keeps machines and their progress in two SQLite tables: a player row gives a machine its record
 * id, and progress rows hold the keys and values under it. Query prepares and binds the statements
 * that the methods run. Save works in a transaction, so that a record which grows too large is
 * left as it was.
 */
#include "server/Records.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace velvaro::server {
namespace {

namespace fs = std::filesystem;

// Binds the values to the question marks in order, so text from a client is not read as SQL.
SQLite::Statement Query(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

}  // namespace

Records::Records(const fs::path& file) try : _database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // Whoever reads a machine id can log in with it.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    _database.exec(R"(
        PRAGMA synchronous = FULL;
        PRAGMA foreign_keys = ON;
        BEGIN;
        CREATE TABLE IF NOT EXISTS players(rid INTEGER PRIMARY KEY AUTOINCREMENT, machineid TEXT NOT NULL UNIQUE);
        CREATE TABLE IF NOT EXISTS progress(
            rid INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
            key TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY(rid, key));
        COMMIT;)");
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(file.string() + " cannot be used: " + error.what());
}

int Records::RecordOf(const std::string& machineId) {
    if (auto known = Query(_database, "SELECT rid FROM players WHERE machineid = ?", machineId); known.executeStep())
        return known.getColumn(0).getInt();
    Query(_database, "INSERT INTO players(machineid) VALUES (?)", machineId).exec();
    // The rowid is the rid, because that column is the INTEGER PRIMARY KEY.
    return static_cast<int>(_database.getLastInsertRowid());
}

std::optional<std::string> Records::OwnerOf(int64_t rid) {
    auto owner = Query(_database, "SELECT machineid FROM players WHERE rid = ?", rid);
    return owner.executeStep() ? std::optional(owner.getColumn(0).getString()) : std::nullopt;
}

Records::Progress Records::Load(int rid) {
    Progress progress;
    for (auto rows = Query(_database, "SELECT key, value FROM progress WHERE rid = ?", rid); rows.executeStep();)
        progress[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return progress;
}

// If the player was deleted meanwhile, as through another connection, the foreign key makes the
// insert throw.
void Records::Save(int rid, const Progress& changes) {
    SQLite::Transaction transaction(_database);
    for (const auto& [key, value] : changes)
        Query(_database, "INSERT OR REPLACE INTO progress VALUES (?, ?, ?)", rid, key, value).exec();
    // Measured after the writes, so a replaced value counts once, at its new size. Exactly 1048576
    // bytes still fit; beyond that, the throw leaves the transaction uncommitted and it rolls
    // back.
    if (SizeOf(rid) > kLargestRecord)
        throw TooLarge("a record holds at most " + std::to_string(kLargestRecord) + " bytes");
    transaction.commit();
}

// The cast makes LENGTH count bytes, not characters: "é" counts 2. Without rows the sum is NULL,
// which reads as 0.
int64_t Records::SizeOf(int rid) {
    auto size =
        Query(_database,
              "SELECT SUM(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))) FROM progress WHERE rid = ?", rid);
    return size.executeStep() ? size.getColumn(0).getInt64() : 0;
}

// The progress rows go with the player through ON DELETE CASCADE.
void Records::Delete(int rid) {
    Query(_database, "DELETE FROM players WHERE rid = ?", rid).exec();
}

}  // namespace velvaro::server
