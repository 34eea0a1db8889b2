#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fstream>

#include "support/platform/ScopedVariable.h"
#include "support/platform/StorageTest.h"

namespace velvaro {
namespace {

using namespace StoredSettings;

struct Settings : StorageTest {
    SQLite::Database Peek() { return {File().string(), SQLite::OPEN_READWRITE}; }
    int RowsOnDisk() { return Peek().execAndGet("SELECT count(*) FROM settings"); }
    std::filesystem::path File() { return folder.Path() / "settings.db"; }
};

TEST_F(Settings, KeepTheirKindsAcrossARelaunch) {
    SetInt("int", -7);
    SetFloat("float", 2.f);
    SetString("text", "12");
    SetInt("gone", 1);
    Frames(1);
    DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 2.f);
    EXPECT_EQ(GetString("text"), "12");
    EXPECT_EQ(GetInt("text", 5), 12);
    EXPECT_EQ(GetInt("float"), 2);
    EXPECT_EQ(GetString("int"), "-7");
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(Settings, AFlushDoesNotSplitAFramesWrites) {
    SetInt("coins", 0);
    Save();
    SetInt("table", 1);
    EXPECT_EQ(RowsOnDisk(), 0);
    Frames(1);
    EXPECT_EQ(RowsOnDisk(), 2);
}

// Reported once as it begins and once as it ends, however often it is tried meanwhile.
TEST_F(Settings, AFailedCommitIsTriedAgain) {
    std::vector<Fault> faults;
    OnFaultChanged().Connect(&*engine, [&](Fault fault) { faults.push_back(fault); });
    SQLite::Database other = Peek();
    other.exec("BEGIN IMMEDIATE");
    SetInt("coins", 3);
    Frames(1);
    SetInt("coins", 4);
    Seconds(2.1);
    EXPECT_TRUE(log.Has("could not be stored"));
    EXPECT_THAT(faults, testing::ElementsAre(Fault::Failing));
    other.exec("ROLLBACK");
    Seconds(1.1);
    EXPECT_EQ(Peek().execAndGet("SELECT value FROM settings WHERE key = 'coins'").getInt(), 4);
    EXPECT_THAT(faults, testing::ElementsAre(Fault::Failing, Fault::None));
}

TEST_F(Settings, EachDamagedFileIsSetAsideAndTheGameStarts) {
    for (const std::string aside : {"settings.db.damaged-1", "settings.db.damaged-2"}) {
        engine.reset();
        std::ofstream(File()) << std::string(500, 'x');
        Relaunch();
        EXPECT_TRUE(log.Has(aside));
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / aside), 500u);
        SetInt("coins", 3);
        Frames(1);
        EXPECT_EQ(RowsOnDisk(), 1);
    }
}

// Where a key may have many rows, the last one read wins and every write adds one. Such a store is set aside as it was
// found, its journal with it.
TEST_F(Settings, AStoreWhoseKeysAreNotUniqueIsSetAsideAsItWas) {
    const struct {
        const char* schema;
        bool unique;
    } cases[] = {
        {"CREATE TABLE settings(key TEXT, value)", false},
        {"CREATE TABLE settings(key TEXT, value); CREATE INDEX byKey ON settings(key)", false},
        {"CREATE TABLE settings(key TEXT, value, UNIQUE(key, value))", false},
        {"CREATE TABLE settings(key TEXT, value); CREATE UNIQUE INDEX byKey ON settings(key) WHERE value < 0", false},
        {"CREATE TABLE settings(key TEXT UNIQUE, value)", true},
        {"CREATE TABLE settings(key TEXT, value); CREATE UNIQUE INDEX byKey ON settings(key)", true},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID", true},
    };
    const auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    int asides = 0;
    for (const auto& [schema, unique] : cases) {
        engine.reset();
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(File().string() + part);
        {
            SQLite::Database made(File().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            sqlite3_db_config(made.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            made.exec(fmt::format("PRAGMA journal_mode = WAL; {}; INSERT INTO settings VALUES ('coins', 1)", schema));
            if (!unique) made.exec("INSERT INTO settings VALUES ('coins', 2)");
        }
        const std::string store = bytes(File()), journal = bytes(File().string() + "-wal");
        Relaunch();
        if (unique) {
            EXPECT_EQ(GetInt("coins"), 1) << schema;
            continue;
        }
        const std::string aside = fmt::format("{}.damaged-{}", File().string(), ++asides);
        EXPECT_TRUE(log.Has(fmt::format("{} is damaged (the settings have no unique key) and was set aside as {}",
                                        File().string(), aside)))
            << schema;
        EXPECT_TRUE(bytes(aside) == store) << schema;
        EXPECT_TRUE(bytes(aside + "-wal") == journal) << schema;
        EXPECT_FALSE(HasKey("coins")) << schema;
        SetInt("coins", 3);
        Frames(1);
        SetInt("coins", 4);
        Frames(1);
        EXPECT_EQ(RowsOnDisk(), 1) << schema;
    }
}

// A relaunch forgets whoever listened in the run before.
TEST_F(Settings, TheirSignalsLastForTheRun) {
    const Object outlivesTheRun;
    int wipes = 0;
    OnDeleteAll().Connect(&outlivesTheRun, [&] { ++wipes; });
    DeleteAll();
    Relaunch();
    DeleteAll();
    EXPECT_EQ(wipes, 1);
}

TEST_F(Settings, TheDefaultFolderIsMadeForTheUserAlone) {
    const ScopedVariable dataHome("XDG_DATA_HOME", folder.Path() / "new");
    EXPECT_EQ(DataFolder::Default(), folder.Path() / "new/Quillmar/Velvaro");
    for (const char* made : {"new", "new/Quillmar", "new/Quillmar/Velvaro"})
        EXPECT_EQ(std::filesystem::status(folder.Path() / made).permissions(), std::filesystem::perms::owner_all);
}

// The stored settings hold the machine id, with which anyone could play as the player.
TEST_F(Settings, AFolderThatWasOpenToOthersIsMadeTheUsersAlone) {
    using enum std::filesystem::perms;
    engine.reset();
    std::filesystem::permissions(folder.Path(), owner_all | group_read | group_exec | others_read | others_exec);
    Relaunch();
    EXPECT_EQ(std::filesystem::status(folder.Path()).permissions(), owner_all);
    EXPECT_TRUE(log.Has(folder.Path().string() + " was open to other users and is now the user's alone"));
}

TEST_F(Settings, ASecondCopyOfTheGameIsRefused) {
    EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
}  // namespace velvaro
