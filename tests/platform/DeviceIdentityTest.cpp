#include "platform/DeviceIdentity.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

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
    const auto race = [](const fs::path& in) {
        std::vector<std::optional<std::string>> keys(8);
        std::vector<std::jthread> launches;
        for (size_t launch = 0; launch < keys.size(); ++launch)
            launches.emplace_back([&, launch] { keys[launch] = KeyedIn(in); });
        launches.clear();
        return keys;
    };
    const auto keys = race(folder);
    ASSERT_TRUE(keys[0]);
    EXPECT_THAT(keys, Each(keys[0]));
    EXPECT_EQ(fs::status(folder).permissions(), owner_all);
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), owner_all);
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);
    EXPECT_THAT(std::vector(fs::directory_iterator(folder), {}), ElementsAre(file));

    EXPECT_EQ(DeviceIdentity("/", folder).Keyed("m"), DeviceIdentity("/", folder).Keyed("m"));
    EXPECT_NE(DeviceIdentity("/", folder).Keyed("m"), keys[0]);
    EXPECT_NE(KeyedIn(home.Path() / "another"), keys[0]);

    // The first launch closes a folder that was open to all, and the others then trust what it made there.
    const fs::path opened = home.Path() / "opened";
    fs::create_directories(opened);
    fs::permissions(opened, all);
    const auto agreed = race(opened);
    EXPECT_TRUE(agreed[0] && agreed[0] != keys[0]);
    EXPECT_THAT(agreed, Each(agreed[0]));
    EXPECT_THAT(std::vector(fs::directory_iterator(opened), {}), ElementsAre(opened / "account-secret"));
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

// What cannot be a secret of ours is set aside and replaced, each under a number of its own; what might be one is
// never destroyed.
TEST_F(AccountSecret, AFileThatHoldsNoSecretIsSetAsideAndOneThatCannotBeReadIsLeft) {
    fs::create_directories(folder);
    // As an earlier version set it aside.
    std::ofstream(file.string() + ".damaged") << "earlier";
    const std::string damaged[] = {"", "0123abcd", std::string(64, 'z')};
    for (int number = 1; const std::string& text : damaged) {
        std::ofstream(file) << text;
        const auto key = KeyedIn(folder);
        EXPECT_TRUE(key && key == KeyedIn(folder)) << text;
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), number++);
        EXPECT_TRUE(log.Has(file.string() + " held no secret and was set aside as " + aside));
    }
    for (int number = 1; const std::string& text : damaged)
        EXPECT_EQ(Read(fmt::format("{}.damaged-{}", file.string(), number++)), text);
    EXPECT_EQ(Read(file.string() + ".damaged"), "earlier");

    const auto key = KeyedIn(folder);
    fs::permissions(file, owner_read | owner_write | group_read | others_read);
    fs::permissions(folder, owner_all | group_read | group_exec | others_read | others_exec);
    EXPECT_EQ(KeyedIn(folder), key);
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);
    EXPECT_EQ(fs::status(folder).permissions(), owner_all);
    EXPECT_TRUE(log.Has(file.string() + " was open to other users and is now the user's alone"));

    // Permissions do not stop the superuser.
    if (geteuid() != 0) {
        const std::string secret = Read(file);
        fs::permissions(file, none);
        EXPECT_EQ(KeyedIn(folder), std::nullopt);
        EXPECT_TRUE(log.Has(file.string() + " cannot be read: Permission denied"));
        fs::permissions(file, owner_read);
        EXPECT_EQ(Read(file), secret);
        EXPECT_EQ(KeyedIn(folder), key);
    }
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
    EXPECT_TRUE(key.get());
    EXPECT_TRUE(log.Has(file.string() + " is not a file and was set aside as " + file.string() + ".damaged-1"));
    EXPECT_TRUE(fs::is_fifo(file.string() + ".damaged-1"));
    EXPECT_TRUE(fs::is_regular_file(file));
}

// The player is the superuser that runs the tests, and the other account a child that takes another user's id.
class TwoAccounts : public AccountSecret {
protected:
    static constexpr uid_t kOther = 4321;

    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only the superuser can act as another account";
        fs::permissions(home.Path(), owner_all | group_exec | others_exec);
        fs::create_directories(otherHome);
        ASSERT_EQ(chown(otherHome.c_str(), kOther, kOther), 0);
    }

    // Runs as the other account, in a process of its own, and answers with what it printed.
    static std::string AsTheOther(const std::function<std::string()>& act) {
        int answer[2];
        EXPECT_EQ(pipe(answer), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(answer[0]);
            int status = 1;
            try {
                if (setgid(kOther) == 0 && setuid(kOther) == 0) {
                    const std::string text = act();
                    status = write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 2;
                }
            } catch (...) {
                status = 3;
            }
            _exit(status);
        }
        close(answer[1]);
        std::string text;
        char buffer[256];
        for (ssize_t size; (size = read(answer[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size);
        close(answer[0]);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return text;
    }

    // The key that a secret read from the file gives: computed by whoever can read it, in a folder of their own.
    static std::string KeyOf(const fs::path& read, const fs::path& ownFolder) {
        fs::create_directories(ownFolder);
        const int copy = open((ownFolder / "account-secret").c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        const std::string secret = Read(read);
        const bool written = write(copy, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
        close(copy);
        return written ? KeyedIn(ownFolder).value_or("none") : "not copied";
    }

    const fs::path otherHome = home.Path() / "other";
    // What the player keeps, which the other account may read.
    const fs::path notes = home.Path() / "notes";
    const std::string digits = std::string(32, 'a') + std::string(32, '5');
};

// Before the first launch the folder is open to all, as a careless umask or another program leaves it; the other
// account plants something at the secret's name. What it planted is set aside as it stands, and the secret made anew
// is one that the other account cannot learn.
TEST_F(TwoAccounts, NoOtherAccountCanPlantTheSecretOrComputeTheKey) {
    const auto plantLink = [&](const fs::path& target) {
        return [&, target] {
            fs::create_symlink(target, file);
            return KeyOf(file, otherHome / "config");
        };
    };
    const auto plantFile = [&] {
        std::ofstream(file) << digits;
        return KeyOf(file, otherHome / "config");
    };
    const std::pair<const char*, std::function<std::string()>> plants[] = {
        {"a link to a file of the player's", plantLink(notes)},
        {"a link to a file of the other's", plantLink(otherHome / "secret")},
        {"a file of the other's", plantFile},
        {"a pipe", [&] { return std::to_string(mkfifo(file.c_str(), S_IRUSR | S_IWUSR)); }},
        {"a folder", [&] { return std::to_string(mkdir(file.c_str(), S_IRWXU)); }},
    };
    const auto shared = owner_read | owner_write | group_read | others_read;
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        std::ofstream(notes) << digits;
        fs::permissions(notes, shared);
        fs::create_directories(folder);
        fs::permissions(folder, all);
        AsTheOther([&] {
            std::ofstream(otherHome / "secret") << digits;
            return std::string();
        });

        const std::string known = AsTheOther(plant);
        struct stat planted{};
        ASSERT_EQ(lstat(file.c_str(), &planted), 0);
        const auto key = KeyedIn(folder);
        ASSERT_TRUE(key);
        EXPECT_NE(*key, known);
        EXPECT_EQ(key, KeyedIn(folder));

        struct stat aside{};
        ASSERT_EQ(lstat((file.string() + ".damaged-1").c_str(), &aside), 0);
        EXPECT_TRUE(aside.st_ino == planted.st_ino && aside.st_mode == planted.st_mode);
        EXPECT_EQ(fs::status(notes).permissions(), shared);
        EXPECT_EQ(Read(notes), digits);
        EXPECT_EQ(fs::status(folder).permissions(), owner_all);
        EXPECT_EQ(fs::symlink_status(file).permissions(), owner_read | owner_write);
        fs::remove_all(folder);
        fs::remove_all(otherHome / "config");
    }
}

// The folder let others in: a file of the player's that they could put or read there is no secret of the account's.
TEST_F(TwoAccounts, AFileInAFolderThatOthersCouldWriteIsNoSecret) {
    fs::create_directories(folder);
    fs::permissions(folder, all);
    std::ofstream(file) << digits;
    fs::permissions(file, owner_read | owner_write | group_read | others_read);
    const std::string known = AsTheOther([&] { return KeyOf(file, otherHome / "config"); });

    const auto key = KeyedIn(folder);
    EXPECT_TRUE(key && key != known);
    EXPECT_EQ(Read(file.string() + ".damaged-1"), digits);
    EXPECT_TRUE(log.Has(file.string() + " was in a folder that other users could write and was set aside as " +
                        file.string() + ".damaged-1"));
    EXPECT_EQ(KeyedIn(folder), key);
}

// The other account opened the folder while it was open to all, and holds its lock: the player's launch waits a while
// only, and the secret is still the account's alone.
TEST_F(TwoAccounts, ALockThatAnotherAccountHoldsKeepsNoLaunchWaiting) {
    fs::create_directories(folder);
    fs::permissions(folder, all);
    int locked[2];
    ASSERT_EQ(pipe(locked), 0);
    const pid_t other = fork();
    if (other == 0) {
        close(locked[0]);
        const int opened = setgid(kOther) == 0 && setuid(kOther) == 0 ? open(folder.c_str(), O_RDONLY) : -1;
        if (opened >= 0 && flock(opened, LOCK_EX) == 0 && write(locked[1], "!", 1) == 1) pause();
        _exit(1);
    }
    close(locked[1]);
    char answer = 0;
    EXPECT_EQ(read(locked[0], &answer, 1), 1);
    close(locked[0]);

    auto launch = std::async(std::launch::async, [&] { return KeyedIn(folder); });
    const bool inTime = launch.wait_for(10s) == std::future_status::ready;
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    const auto key = launch.get();
    EXPECT_TRUE(inTime) << "the launch waited for the other account";
    EXPECT_TRUE(key);
    EXPECT_EQ(fs::status(folder).permissions(), owner_all);
    EXPECT_TRUE(log.Has(folder.string() + " stays locked by another program"));
    EXPECT_EQ(KeyedIn(folder), key);
}

TEST(Pseudonym, TellsIdsApartButIsNoneOfThem) {
    const std::string id = NameBasedGuid("abc");
    EXPECT_THAT(Pseudonym(id), AllOf(SizeIs(36), Ne(id), Ne(Pseudonym(NameBasedGuid("abd")))));
    EXPECT_EQ(Pseudonym(id), Pseudonym(id));
    EXPECT_EQ(Pseudonym(""), "");
}

}  // namespace
}  // namespace velvaro
