#include "platform/DeviceIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <thread>

#include "engine/core/TempFolder.h"
#include "support/engine/EngineTest.h"
#include "support/platform/ScopedVariable.h"

namespace velvaro {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using enum fs::perms;
using namespace std::chrono_literals;

class AccountSecret : public EngineTest {
protected:
    static std::optional<std::string> KeyedIn(const fs::path& folder) { return DeviceIdentity("/", folder).Keyed("n"); }
    static std::string Read(const fs::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    const TempFolder home;
    const fs::path folder = home.Path() / "config/Quillmar/Velvaro";
    const fs::path file = folder / "account-secret";
};

TEST_F(AccountSecret, IsMadeOnceForLaunchesThatRaceAndIsTheAccountsAlone) {
    std::vector<std::optional<std::string>> keys(8);
    {
        std::vector<std::jthread> launches;
        for (size_t launch = 0; launch < keys.size(); ++launch)
            launches.emplace_back([&, launch] { keys[launch] = KeyedIn(folder); });
    }
    ASSERT_TRUE(keys[0]);
    EXPECT_THAT(keys, Each(keys[0]));
    EXPECT_EQ(fs::status(folder).permissions(), owner_all);
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), owner_all);
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);
    EXPECT_THAT(std::vector(fs::directory_iterator(folder), {}), ElementsAre(file));

    EXPECT_EQ(DeviceIdentity("/", folder).Keyed("m"), DeviceIdentity("/", folder).Keyed("m"));
    EXPECT_NE(DeviceIdentity("/", folder).Keyed("m"), keys[0]);
    EXPECT_NE(KeyedIn(home.Path() / "another"), keys[0]);
}

TEST_F(AccountSecret, LivesInTheUsersConfigFolder) {
    const ScopedVariable homeVariable("HOME", home.Path() / "home");
    const std::pair<std::optional<std::string>, fs::path> cases[] = {
        {home.Path() / "config", home.Path() / "config/Quillmar/Velvaro"},
        {"relative/config", home.Path() / "home/.config/Quillmar/Velvaro"},
        {std::nullopt, home.Path() / "home/.config/Quillmar/Velvaro"},
    };
    for (const auto& [base, expected] : cases) {
        const ScopedVariable config("XDG_CONFIG_HOME", base);
        EXPECT_EQ(UserFolder("XDG_CONFIG_HOME", ".config"), expected) << base.value_or("none");
    }

    const ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable noHome("HOME", std::nullopt);
    EXPECT_EQ(DeviceIdentity().Keyed("n"), std::nullopt);
    EXPECT_TRUE(
        log.Has("The account's secret cannot be had, so a machine id made in this run is random: there is no "
                "folder for it: HOME is not set"));
}

// What cannot be a secret of ours is set aside and replaced; what might be one is never destroyed.
TEST_F(AccountSecret, AFileThatHoldsNoSecretIsSetAsideAndOneThatCannotBeReadIsLeft) {
    for (const std::string& damaged : {std::string(), std::string("0123abcd"), std::string(64, 'z')}) {
        fs::create_directories(folder);
        std::ofstream(file) << damaged;
        const auto key = KeyedIn(folder);
        EXPECT_TRUE(key && key == KeyedIn(folder)) << damaged;
        EXPECT_EQ(Read(file.string() + ".damaged"), damaged);
        EXPECT_TRUE(log.Has(file.string() + " held no secret and was set aside as " + file.string() + ".damaged"));
    }

    const auto key = KeyedIn(folder);
    fs::permissions(file, owner_read | owner_write | group_read | others_read);
    fs::permissions(folder, owner_all | group_read | group_exec | others_read | others_exec);
    EXPECT_EQ(KeyedIn(folder), key);
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), owner_all);
    EXPECT_TRUE(log.Has(file.string() + " was open to other users and is now the user's alone"));

    const std::string secret = Read(file);
    fs::rename(file, home.Path() / "kept");
    fs::create_directory(file);
    EXPECT_EQ(KeyedIn(folder), std::nullopt);
    EXPECT_TRUE(log.Has(file.string() + " is not a file"));
    fs::remove(file);
    fs::rename(home.Path() / "kept", file);

    // Permissions do not stop the superuser, but another user's file stops the game.
    const bool superuser = geteuid() == 0;
    fs::permissions(file, none);
    if (superuser) ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    EXPECT_EQ(KeyedIn(folder), std::nullopt);
    EXPECT_TRUE(
        log.Has(file.string() + (superuser ? " belongs to another user" : " cannot be read: Permission denied")));
    if (superuser) ASSERT_EQ(chown(file.c_str(), 0, 0), 0);
    fs::permissions(file, owner_read);
    EXPECT_EQ(Read(file), secret);
    EXPECT_EQ(KeyedIn(folder), key);
}

// Whoever could write into the folder before it was made private may have left a pipe there, which no one will fill.
TEST_F(AccountSecret, APipeAtItsPlaceHoldsNoLaunchUp) {
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    auto key = std::async(std::launch::async, [&] { return KeyedIn(folder); });
    if (key.wait_for(5s) == std::future_status::timeout) {
        // Lets the launch go on, so that the test can end.
        close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the launch waits for the pipe";
    }
    EXPECT_EQ(key.get(), std::nullopt);
    EXPECT_TRUE(log.Has(file.string() + " is not a file"));
    EXPECT_TRUE(fs::is_fifo(file));
}

TEST(Pseudonym, TellsIdsApartButIsNoneOfThem) {
    const std::string id = NameBasedGuid("abc");
    EXPECT_THAT(Pseudonym(id), AllOf(SizeIs(36), Ne(id), Ne(Pseudonym(NameBasedGuid("abd")))));
    EXPECT_EQ(Pseudonym(id), Pseudonym(id));
    EXPECT_EQ(Pseudonym(""), "");
}

}  // namespace
}  // namespace velvaro
