// Two accounts of one device against one server: each has a record of its own, which no other account can log in to,
// and which comes back to its owner after the data folder is lost.
#include <fstream>

#include "data/storage/SavedPrefsEx.h"
#include "engine/core/Build.h"
#include "net/ConnectionTest.h"
#include "server/GameServer.h"
#include "support/platform/ScopedVariable.h"

namespace velvaro {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Account {
    TempFolder config;
    TempFolder data;
};

class MachineId : public ConnectionTest {
protected:
    void Open(const Account& account) {
        EngineTest::Relaunch();
        DataFolder::Open(account.data.Path());
        StoredSettings::Open(account.data.Path() / "settings.db");
    }
    // Changes the account's stored settings while the game is not running.
    void Store(const Account& account, const std::function<void()>& change) {
        Open(account);
        change();
        Frames();
    }
    void LaunchAs(const Account& account, const server::GameServer& on) {
        Open(account);
        Deployment::Current().LookupUrl = on.LookupUrl();
        Deployment::Current().CaFile = on.CertificateFile();
        const ScopedVariable config("XDG_CONFIG_HOME", account.config.Path());
        StartManager();
        Scene().AddChild("SavedPrefsEx").Add<SavedPrefsEx>();
        manager->StartConnect();
    }
    void LaunchAs(const Account& account) { LaunchAs(account, server); }
    void PutOnDevice(const std::string& file, const std::string& text) {
        fs::create_directories((device.Path() / file).parent_path());
        std::ofstream(device.Path() / file) << text << '\n';
    }

    // The data folder and the server's records that the version before the secret left after a first session, on a
    // device from whose system machine id it derived the id.
    void AsTheVersionBeforeTheSecretLeftThem(const Account& player, const TempFolder& records) {
        const fs::path written = Build::SourceFolder() / "tests/net/fixtures/earlier-version";
        fs::copy(written / "settings.db", player.data.Path());
        fs::copy(written / "server", records.Path());
        PutOnDevice("etc/machine-id", "0123456789abcdef0123456789abcdef");
    }

    const TempFolder serverFolder;
    const server::GameServer server{serverFolder.Path()};
};

TEST_F(MachineId, EachAccountOfADeviceHasARecordOfItsOwnThatOutlastsItsDataFolder) {
    const std::pair<const char*, std::function<void()>> devices[] = {
        {"without ids", [] {}},
        {"with a system id", [&] { PutOnDevice("etc/machine-id", std::string(32, 'e')); }},
        {"with a wireless address", [&] { PutOnDevice("sys/class/net/wlan0/address", "a4:5e:60:0b:cd:ef"); }},
    };
    for (int record = 1; const auto& [name, equip] : devices) {
        SCOPED_TRACE(name);
        equip();
        const Account player, other;
        LaunchAs(player);
        EXPECT_EQ(Await(), Events{fmt::format("login true {}", record)});
        const std::string id = SocketManager::UUID();
        Send(R"(velvaro_save_progress {"1Money":"10","serial":"1"})");
        EXPECT_EQ(Await(), Events{"saved true 1"});

        LaunchAs(other);
        EXPECT_EQ(Await(), Events{fmt::format("login true {}", record + 1)});
        EXPECT_NE(SocketManager::UUID(), id);

        EngineTest::Relaunch();
        for (const auto& file : fs::directory_iterator(player.data.Path())) fs::remove_all(file);
        LaunchAs(player);
        EXPECT_EQ(Await(), Events{fmt::format("login true {} 1Money=10", record)});
        EXPECT_EQ(SocketManager::UUID(), id);
        record += 2;
    }
}

TEST_F(MachineId, AnAccountWithoutARoomForItsSecretPlaysOnARandomIdThatItsSettingsKeep) {
    PutOnDevice("sys/class/net/wlan0/address", "a4:5e:60:0b:cd:ef");
    const Account player;
    std::ofstream(player.config.Path() / "Quillmar");
    LaunchAs(player);
    EXPECT_EQ(Await(), Events{"login true 1"});
    EXPECT_EQ(SocketManager::UUID_TYPE(), "RND");
    EXPECT_TRUE(log.Has("a machine id made in this run is random: " +
                        (player.config.Path() / "Quillmar/Velvaro").string() + " cannot be made: Not a directory"));
    const std::string id = SocketManager::UUID();

    LaunchAs(player);
    EXPECT_EQ(Await(), Events{"login true 1"});
    EXPECT_EQ(SocketManager::UUID(), id);
}

// No server knows an id of another form than the game writes: the player's own is made again from the secret.
TEST_F(MachineId, AStoredIdThatIsNoIdIsMadeAgainAndLogsInToThePlayersRecord) {
    const Account player;
    LaunchAs(player);
    EXPECT_EQ(Await(), Events{"login true 1"});
    const std::string id = SocketManager::UUID();
    Send(R"(velvaro_save_progress {"1Money":"10","serial":"1"})");
    EXPECT_EQ(Await(), Events{"saved true 1"});

    std::string upper = id;
    std::ranges::transform(upper, upper.begin(), [](char c) { return std::toupper(c); });
    const std::pair<std::string, std::function<void(std::string_view)>> damages[] = {
        {"not-a-uuid", {}},
        {"12345", [](auto) { StoredSettings::SetInt(SocketManager::PREFS_KEY_UUID, 12345); }},
        {id.substr(0, 35), {}},
        {"-7", {}},
        {upper, {}},
        {id.substr(0, 19) + "7" + id.substr(20), {}},
        {" " + id + "\n", {}},
        {"1.5", [](auto) { StoredSettings::SetFloat(SocketManager::PREFS_KEY_UUID, 1.5f); }},
    };
    for (const auto& [damaged, write] : damages) {
        SCOPED_TRACE(damaged);
        Store(player, [&] {
            if (write) return write(damaged);
            StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, damaged);
        });
        LaunchAs(player);
        EXPECT_EQ(Await(), Events{"login true 1 1Money=10"});
        EXPECT_EQ(SocketManager::UUID(), id);
        EXPECT_EQ(StoredSettings::Show("SocketData_UUID_DAMAGED"), damaged);
        EXPECT_TRUE(log.Has(R"(The stored "SocketData_UUID" is damaged; it is kept as "SocketData_UUID_DAMAGED")"));
        // Neither the id, its damaged copy nor anything else of the device's own goes up: the next login shows.
        Seconds(30);
    }
    Store(player, [] { StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, ""); });
    LaunchAs(player);
    EXPECT_EQ(Await(), Events{"login true 1 1Money=10"});
    EXPECT_EQ(SocketManager::UUID(), id);
}

// The version before the account's secret derived the id at every launch, from the system's machine id here, and its
// first-run wipe deleted the stored one: a first session that ended in the tutorial left a record id and no id.
TEST_F(MachineId, APlayerOfTheVersionBeforeTheSecretLogsInToTheRecordThatItMade) {
    const Account player;
    const TempFolder records;
    AsTheVersionBeforeTheSecretLeftThem(player, records);
    const server::GameServer earlier{records.Path()};

    LaunchAs(player, earlier);
    EXPECT_EQ(Await(), Events{"login true 1 1Velvaro_Money=0 1Velvaro_Newbie=1 1Velvaro_NewbieProgress=0 "
                              "2Divination_DailyGachaTimestamp=1767578400"});
    EXPECT_TRUE(log.Has("There is a record id but no machine id: it is derived as earlier versions did"));
    // The id that the server holds for the record.
    EXPECT_EQ(StoredSettings::GetString(SocketManager::PREFS_KEY_UUID), "4f77f7c0-b6b6-39a3-b462-c888c1b8a35f");
    // What waited for upload since that session goes up now.
    Seconds(30);
    EXPECT_EQ(Await(), Events{"saved true 1"});

    LaunchAs(player, earlier);
    EXPECT_EQ(Await(), Events{"login true 1 1Velvaro_LastTimeStamp=1767578446 1Velvaro_Money=0 1Velvaro_Newbie=1 "
                              "1Velvaro_NewbieProgress=0 2Divination_DailyGachaTimestamp=1767578400 "
                              "2GuideMission_History={}"});
}

// The first version with the secret stored the id that it made from it, which the record of the version before refuses.
TEST_F(MachineId, APlayerRefusedAfterTheUpgradeFromTheVersionBeforeTheSecretLogsInAgain) {
    const Account player;
    const TempFolder records;
    AsTheVersionBeforeTheSecretLeftThem(player, records);
    const server::GameServer earlier{records.Path()};
    const std::string refused = SocketManager::NameUUIDFromBytes("made from the secret");
    Store(player, [&] { StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, refused); });

    LaunchAs(player, earlier);
    EXPECT_THAT(Await(), ElementsAre(StartsWith("login true 1 ")));
    EXPECT_TRUE(log.Has("登入失敗:the record belongs to another machine"));
    EXPECT_TRUE(log.Has("the one that versions before the secret derived is tried"));
    EXPECT_EQ(StoredSettings::GetString(SocketManager::PREFS_KEY_UUID), "4f77f7c0-b6b6-39a3-b462-c888c1b8a35f");
    Seconds(30);
    EXPECT_EQ(Await(), Events{"saved true 1"});

    // A record that refuses both ids is refused, and the stored id stays.
    PutOnDevice("etc/machine-id", std::string(32, 'e'));
    Store(player, [&] { StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, refused); });
    LaunchAs(player, earlier);
    EXPECT_EQ(Await(), Events{"login false -1"});
    EXPECT_EQ(StoredSettings::GetString(SocketManager::PREFS_KEY_UUID), refused);
    EXPECT_EQ(SocketManager::UUID(), refused);
}

// The earlier version's other roads to an id, with a store written as it left one: it logged in with the id, and its
// first-run wipe deleted all but the record id. A player of this version who loses the id gets the one that the
// secret makes, as before.
TEST_F(MachineId, AStoredRecordIdWithoutAnIdGetsTheIdThatLoggedIn) {
    const std::string kept = "5f1e6a8c-2b0d-4c3e-9a7f-1d2c3b4a5e6f";
    const std::pair<const char*, std::function<std::string()>> devices[] = {
        {"with a wireless address",
         [&] {
             PutOnDevice("sys/class/net/wlan0/address", "a4:5e:60:0b:cd:ef");
             return SocketManager::NameUUIDFromBytes("A4:5E:60:0B:CD:EF");
         }},
        {"with a random id kept in the data folder", [&] { return SocketManager::NameUUIDFromBytes(kept); }},
        {"of this version", [] { return std::string(); }},
    };
    for (int record = 1; const auto& [name, equip] : devices) {
        SCOPED_TRACE(name);
        const Account player;
        std::ofstream(player.data.Path() / "device-id") << kept << '\n';
        const std::string earlier = equip();
        if (!earlier.empty()) Store(player, [&] { StoredSettings::SetString(SocketManager::PREFS_KEY_UUID, earlier); });
        LaunchAs(player);
        EXPECT_EQ(Await(), Events{fmt::format("login true {}", record)});
        const std::string id = SocketManager::UUID();
        EXPECT_TRUE(earlier.empty() || id == earlier);

        Store(player, [&] {
            if (earlier.empty()) return StoredSettings::DeleteKey(SocketManager::PREFS_KEY_UUID);
            StoredSettings::DeleteAll();
            SocketManager::SetRID(record);
        });
        // The earlier version made no secret.
        if (!earlier.empty()) fs::remove_all(player.config.Path() / "Quillmar");
        LaunchAs(player);
        EXPECT_EQ(Await(), Events{fmt::format("login true {}", record++)});
        EXPECT_EQ(SocketManager::UUID(), id);
        fs::remove_all(device.Path() / "sys");
    }
}

}  // namespace
}  // namespace velvaro
