/*
 * Checks the settings store against its real SQLite file while the engine runs frame by frame.
 * Writes gather during a frame and are committed together when Frames lets it end; Relaunch then
 * shows whether they come back from disk. Peek looks at the file through a connection of its own
 * and so sees committed rows only. Tests that plant a file of their own release the engine first
 * and relaunch afterwards.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fstream>

#include "support/platform/ScopedVariable.h"
#include "support/platform/StorageTest.h"

namespace velvaro {
namespace {

using namespace StoredSettings;

struct Settings : StorageTest {
    // A new connection at each call. It is writable because one test takes the write lock through
    // it, and it throws when there is no file, as it may not create one.
    SQLite::Database Peek() { return {File().string(), SQLite::OPEN_READWRITE}; }
    int RowsOnDisk() { return Peek().execAndGet("SELECT count(*) FROM settings"); }
    std::filesystem::path File() { return folder.Path() / "settings.db"; }
};

TEST_F(Settings, KeepTheirKindsAcrossARelaunch) {
    SetInt("int", -7);
    SetFloat("float", 2.f);
    SetString("text", "12");
    SetInt("gone", 1);
    // Commits "gone" first, so that the deletion has to remove a stored row and not merely cancel
    // a waiting write. The deletion itself is left for the relaunch to store.
    Frames(1);
    DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(GetInt("int"), -7);
    EXPECT_EQ(GetFloat("float"), 2.f);
    EXPECT_EQ(GetString("text"), "12");
    // Reads across kinds convert: the text "12" gives 12 and not the default 5, while GetString
    // above shows that it was stored as text.
    EXPECT_EQ(GetInt("text", 5), 12);
    EXPECT_EQ(GetInt("float"), 2);
    EXPECT_EQ(GetString("int"), "-7");
    EXPECT_FALSE(HasKey("gone"));
}

TEST_F(Settings, AFlushDoesNotSplitAFramesWrites) {
    SetInt("coins", 0);
    Save();
    SetInt("table", 1);
    // Save in mid-frame must commit nothing. Were coins stored here alone, a crash before the
    // frame's end would keep it without the table that belongs to it.
    EXPECT_EQ(RowsOnDisk(), 0);
    Frames(1);
    EXPECT_EQ(RowsOnDisk(), 2);
}

// Reported once as it begins and once as it ends, however often it is tried meanwhile.
TEST_F(Settings, AFailedCommitIsTriedAgain) {
    std::vector<Fault> faults;
    OnFaultChanged().Connect(&*engine, [&](Fault fault) { faults.push_back(fault); });
    SQLite::Database other = Peek();
    // Takes the write lock at once, so the game's commits fail until the rollback, while reading
    // stays possible.
    other.exec("BEGIN IMMEDIATE");
    SetInt("coins", 3);
    Frames(1);
    // Changes the value while its commit is failing: the retry has to store 4, not the 3 of the
    // first attempt.
    SetInt("coins", 4);
    Seconds(2.1);
    EXPECT_TRUE(log.Has("could not be stored"));
    EXPECT_THAT(faults, testing::ElementsAre(Fault::Failing));
    other.exec("ROLLBACK");
    // Long enough for another attempt after the lock is gone; no new write is needed to set it
    // off.
    Seconds(1.1);
    EXPECT_EQ(Peek().execAndGet("SELECT value FROM settings WHERE key = 'coins'").getInt(), 4);
    EXPECT_THAT(faults, testing::ElementsAre(Fault::Failing, Fault::None));
}

TEST_F(Settings, EachDamagedFileIsSetAsideAndTheGameStarts) {
    // The second file must get a number of its own, or it would overwrite the first one set aside.
    for (const std::string aside : {"settings.db.damaged-1", "settings.db.damaged-2"}) {
        engine.reset();
        // 500 bytes of x have no SQLite header, and the odd size identifies the file again under
        // its new name.
        std::ofstream(File()) << std::string(500, 'x');
        Relaunch();
        EXPECT_TRUE(log.Has(aside));
        EXPECT_EQ(std::filesystem::file_size(folder.Path() / aside), 500u);
        SetInt("coins", 3);
        Frames(1);
        EXPECT_EQ(RowsOnDisk(), 1);
    }
}

// The game reads only the table that it makes. Where a key may have many rows, the last one read wins and every write
// adds one; a value unique across keys loses a key at a write; a column more, a check or a key of another kind fails
// every write, which would be told as a failing disk for good. Such a store is set aside as it was found, with its
// journal.
TEST_F(Settings, AStoreInAFormThatTheGameNeverWroteIsSetAsideAsItWas) {
    // Only the first form is kept. Several others hold two rows for coins although they look
    // keyed: UNIQUE(key, value) admits (coins, 2) beside (coins, 1), and the index limited to
    // values below 0 covers neither. SQLite ignores case in names, so SETTINGS is found as
    // settings and must be judged by its columns as well.
    const struct {
        const char* made;
        bool kept;
    } cases[] = {
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('coins', 1)", true},
        {"CREATE TABLE settings(key TEXT, value); INSERT INTO settings VALUES ('coins', 2), ('coins', 1)", false},
        {"CREATE TABLE settings(key TEXT, value); CREATE INDEX byKey ON settings(key); "
         "INSERT INTO settings VALUES ('coins', 2), ('coins', 1)",
         false},
        {"CREATE TABLE settings(key TEXT, value, UNIQUE(key, value)); "
         "INSERT INTO settings VALUES ('coins', 2), ('coins', 1)",
         false},
        {"CREATE TABLE settings(key TEXT, value); CREATE UNIQUE INDEX byKey ON settings(key) WHERE value < 0; "
         "INSERT INTO settings VALUES ('coins', 2), ('coins', 1)",
         false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value UNIQUE); INSERT INTO settings VALUES ('coins', 1)", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value); CREATE UNIQUE INDEX byValue ON settings(value); "
         "INSERT INTO settings VALUES ('coins', 1)",
         false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value, since); INSERT INTO settings VALUES ('coins', 1, 0)",
         false},
        {"CREATE TABLE settings(value, key TEXT PRIMARY KEY); INSERT INTO settings VALUES (1, 'coins')", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value CHECK (value > 0)); INSERT INTO settings VALUES ('coins', "
         "1)",
         false},
        {"CREATE TABLE settings(key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES (7, 1)", false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings VALUES ('coins', 1)",
         false},
        {"CREATE TABLE SETTINGS(key TEXT, value); INSERT INTO settings VALUES ('coins', 2), ('coins', 1)", false},
        {"CREATE TABLE held(key TEXT PRIMARY KEY, value); CREATE VIEW settings AS SELECT * FROM held; "
         "INSERT INTO held VALUES ('coins', 1)",
         false},
        {"CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('coins', 1); "
         "CREATE TRIGGER forget AFTER INSERT ON settings BEGIN DELETE FROM settings; END",
         false},
    };
    const auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Counts over all the cases, since they share a folder: the second case gives damaged-1 and
    // the last one damaged-14.
    int asides = 0;
    for (const auto& [made, kept] : cases) {
        SCOPED_TRACE(made);
        engine.reset();
        // The journal and its index go too, or SQLite could meet the previous case's journal
        // beside the new file.
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(File().string() + part);
        {
            SQLite::Database file(File().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // By default the last connection to close copies the journal into the main file and
            // deletes it. Turned off, the rows stay in the -wal file, so setting aside the main
            // file alone would lose them.
            sqlite3_db_config(file.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            file.exec(fmt::format("PRAGMA journal_mode = WAL; {}", made));
        }
        // Read after the block has closed the connection and before the relaunch, which may change
        // both files.
        const std::string store = bytes(File()), journal = bytes(File().string() + "-wal");
        Relaunch();
        if (kept) {
            EXPECT_EQ(GetInt("coins"), 1);
        } else {
            const std::string aside = fmt::format("{}.damaged-{}", File().string(), ++asides);
            EXPECT_TRUE(log.Has(fmt::format(
                "{} is damaged (the settings are not in the form that the game writes) and was set aside as {}",
                File().string(), aside)));
            EXPECT_TRUE(bytes(aside) == store);
            EXPECT_TRUE(bytes(aside + "-wal") == journal);
            EXPECT_FALSE(HasKey("coins"));
        }
        // Two keys with the same value, then a second write to one of them. A store with unique
        // values would lose a key here, and one without a unique key would end with three rows,
        // not two.
        SetInt("coins", 3);
        SetInt("table", 3);
        Frames(1);
        SetInt("coins", 4);
        Frames(1);
        EXPECT_FALSE(log.Has("could not be stored"));
        Relaunch();
        EXPECT_EQ(GetInt("coins"), 4);
        EXPECT_EQ(GetInt("table"), 3);
        EXPECT_EQ(RowsOnDisk(), 2);
    }
}

// A relaunch forgets whoever listened in the run before.
TEST_F(Settings, TheirSignalsLastForTheRun) {
    // Lives longer than the engine, so it is the relaunch and not the end of the listener that has
    // to drop the connection.
    const Object outlivesTheRun;
    int wipes = 0;
    OnDeleteAll().Connect(&outlivesTheRun, [&] { ++wipes; });
    DeleteAll();
    Relaunch();
    DeleteAll();
    EXPECT_EQ(wipes, 1);
}

TEST_F(Settings, TheDefaultFolderIsMadeForTheUserAlone) {
    // None of the three levels exists yet, so each must be created, and each with access for the
    // owner only.
    const ScopedVariable dataHome("XDG_DATA_HOME", folder.Path() / "new");
    EXPECT_EQ(DataFolder::Default(), folder.Path() / "new/Quillmar/Velvaro");
    for (const char* made : {"new", "new/Quillmar", "new/Quillmar/Velvaro"})
        EXPECT_EQ(std::filesystem::status(folder.Path() / made).permissions(), std::filesystem::perms::owner_all);
}

// The stored settings hold the machine id, with which anyone could play as the player.
TEST_F(Settings, AFolderThatWasOpenToOthersIsMadeTheUsersAlone) {
    using enum std::filesystem::perms;
    // The running game must let go of the folder before it is opened to others; the next launch
    // then finds it at 755 and has to bring it back to 700.
    engine.reset();
    std::filesystem::permissions(folder.Path(), owner_all | group_read | group_exec | others_read | others_exec);
    Relaunch();
    EXPECT_EQ(std::filesystem::status(folder.Path()).permissions(), owner_all);
    EXPECT_TRUE(log.Has(folder.Path().string() + " was open to other users and is now the user's alone"));
}

TEST_F(Settings, ASecondCopyOfTheGameIsRefused) {
    // The fixture's engine still holds the folder, so a second holder must throw in its
    // constructor, before it could touch the store.
    EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
}  // namespace velvaro
