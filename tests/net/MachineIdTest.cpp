// Two accounts of one device against one server: each has a record of its own, which no other account can log in to,
// and which comes back to its owner after the data folder is lost.
#include <fstream>

#include "data/storage/SavedPrefsEx.h"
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
    void LaunchAs(const Account& account) {
        EngineTest::Relaunch();
        DataFolder::Open(account.data.Path());
        StoredSettings::Open(account.data.Path() / "settings.db");
        Deployment::Current().LookupUrl = server.LookupUrl();
        Deployment::Current().CaFile = server.CertificateFile();
        const ScopedVariable config("XDG_CONFIG_HOME", account.config.Path());
        StartManager();
        Scene().AddChild("SavedPrefsEx").Add<SavedPrefsEx>();
        manager->StartConnect();
    }
    void PutOnDevice(const std::string& file, const std::string& text) {
        fs::create_directories((device.Path() / file).parent_path());
        std::ofstream(device.Path() / file) << text << '\n';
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

}  // namespace
}  // namespace velvaro
