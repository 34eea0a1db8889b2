// The real game on a data folder that it cannot write: it says which file and why, in one line, and ends at once. One
// that stops taking its writes during play, or at a launch, is told to the player, and loses nothing that it held.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "data/DataModal.h"
#include "data/profile/ProfileData.h"
#include "engine/core/Build.h"
#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"
#include "engine/scene/Stage.h"
#include "support/engine/LogCapture.h"
#include "support/platform/SettingsFile.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Saves.h"

namespace velvaro {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Ending {
    int status;
    std::string output;
};

// Runs the game with its data under the folder, through a command that may first make that folder read-only.
Ending RunGame(const fs::path& dataHome, std::string_view through = "") {
    const std::string command =
        fmt::format("{} env XDG_DATA_HOME='{}' SDL_VIDEODRIVER=absent ALSOFT_DRIVERS=null timeout 60 '{}' 2>&1",
                    through, dataHome.string(), (Build::OutputFolder() / "bin/velvaro").string());
    FILE* game = popen(command.c_str(), "re");
    std::string output;
    for (char buffer[256]; fgets(buffer, sizeof buffer, game);) output += buffer;
    return {pclose(game), output};
}

// As the game makes it, for the user alone.
fs::path DataFolderIn(const fs::path& home) {
    const fs::path folder = home / "Quillmar/Velvaro";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

// In a namespace of its own the test may mount without being root.
constexpr char kOwnNamespace[] = "unshare --user --map-root-user --mount";

// A test that cannot mount is skipped, but not for root, as the check runs, who may always mount: a missing tool then
// fails the test.
bool CannotMount(std::string_view why) {
    if (geteuid() == 0) ADD_FAILURE() << why;
    return true;
}

// SQLite keeps a journal and its shared memory beside the store, and the game must write them too.
TEST(UnwritableData, TheGameNamesTheFileThatItCannotOpenAndWhy) {
    for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        const TempFolder home;
        const fs::path folder = DataFolderIn(home.Path());
        fs::create_directory(folder / file);

        const Ending ending = RunGame(home.Path());
        EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1) << file << ": " << ending.status;
        EXPECT_EQ(ending.output, fmt::format("{} cannot be opened: Is a directory\n", (folder / file).string()));
    }
}

// A store that opens but cannot be written would lose every change in silence.
TEST(UnwritableData, ADataFolderOnAReadOnlyFileSystemIsNamedWithTheReason) {
    if (std::system(fmt::format("{} true >/dev/null 2>&1", kOwnNamespace).c_str()) != 0 &&
        CannotMount("no one may mount in a namespace of their own"))
        GTEST_SKIP() << "this machine lets no one mount in a namespace of their own";
    const TempFolder home;
    const fs::path folder = home.Path() / "Quillmar/Velvaro";
    const auto readOnly = [&](const fs::path& mounted) {
        return fmt::format(R"({} sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' '{}')",
                           kOwnNamespace, mounted.string());
    };
    // Without a display the game ends once its store is open.
    const auto played = [&] {
        fs::remove_all(folder);
        EXPECT_THAT(RunGame(home.Path()).output, HasSubstr("there is no display"));
    };
    const struct {
        const char* name;
        std::function<void()> make;
        fs::path mounted;
        fs::path named;
    } cases[] = {
        {"a new player's", [] {}, home.Path(), folder},
        {"an empty", [&] { DataFolderIn(home.Path()); }, home.Path(), folder},
        {"a player's", [&] { std::ofstream(folder / "settings.db"); }, home.Path(), folder / "settings.db"},
        {"a played", played, folder / "settings.db", folder / "settings.db"},
        {"a journal's", [&] { std::ofstream(folder / "settings.db-wal"); }, folder / "settings.db-wal",
         folder / "settings.db-wal"},
    };
    for (const auto& [name, make, mounted, named] : cases) {
        make();
        const Ending ending = RunGame(home.Path(), readOnly(mounted));
        EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1) << name << ": " << ending.status;
        EXPECT_THAT(ending.output, MatchesRegex(fmt::format("{}[^\n]*: Read-only file system\n", named.string())))
            << name;
    }
}

// A small file system of its own under the game's data, mounted for this process alone.
class SmallDisk {
public:
    // The script mounts the file system on "$2", given an image file "$1" to use.
    explicit SmallDisk(std::string_view mount) {
        fs::create_directory(Home());
        if (unshare(CLONE_NEWNS) != 0) {
            _error = fmt::format("no mount namespace can be made: {}", strerror(errno));
        } else if (std::system(fmt::format("mount --make-rprivate / && sh -c '{}' mount '{}' '{}' >/dev/null 2>&1",
                                           mount, Image().string(), Home().string())
                                   .c_str()) != 0) {
            _error = fmt::format("{} failed", mount);
        } else {
            fs::create_directories(DataFolder());
        }
    }
    ~SmallDisk() { umount2(Home().c_str(), MNT_DETACH); }

    // Why the file system could not be made, or nothing.
    const std::string& Error() const { return _error; }
    fs::path Home() const { return _scratch.Path() / "home"; }
    fs::path DataFolder() const { return Home() / "Quillmar/Velvaro"; }

    void Fill() const {
        std::ofstream filler(Home() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() const { fs::remove(Home() / "filler"); }
    // Whatever the game has stored so far, on the disk.
    void Sync() const { sync(); }
    // As the system does when it finds the file system broken: every file stays open, and is written no more.
    void TurnReadOnly() const { Write(fmt::format("/sys/fs/ext4/{}/trigger_fs_error", Device()), "test"); }
    // As a disk that fails every access.
    void ShutDown() const {
        const int descriptor = open(Home().c_str(), O_RDONLY | O_CLOEXEC);
        uint32_t flags = kNoLogFlush;
        EXPECT_EQ(ioctl(descriptor, kShutDownRequest, &flags), 0) << strerror(errno);
        close(descriptor);
    }
    // As after the disk's broken parts have been replaced: mounted anew, writable again.
    void Remount() const {
        ASSERT_EQ(umount2(Home().c_str(), 0), 0) << strerror(errno);
        ASSERT_EQ(
            std::system(
                fmt::format("mount -o loop '{}' '{}' >/dev/null 2>&1", Image().string(), Home().string()).c_str()),
            0);
    }

private:
    static constexpr unsigned long kShutDownRequest = _IOR('X', 125, uint32_t);
    static constexpr uint32_t kNoLogFlush = 2;

    static void Write(const fs::path& file, std::string_view text) { std::ofstream(file) << text; }
    fs::path Image() const { return _scratch.Path() / "disk.img"; }
    std::string Device() const {
        FILE* found = popen(fmt::format("findmnt -no SOURCE '{}'", Home().string()).c_str(), "re");
        char source[256] = {};
        EXPECT_TRUE(fgets(source, sizeof source, found));
        pclose(found);
        return fs::path(Trim(source)).filename();
    }

    TempFolder _scratch;
    std::string _error;
};

constexpr char kTmpfs[] = R"(mount -t tmpfs -o size=8m tmpfs "$2")";
constexpr char kExt4[] =
    R"(truncate -s 8M "$1" && mkfs.ext4 -q -m 0 -F "$1" && mount -o loop,errors=remount-ro "$1" "$2")";
constexpr char kFull[] = "裝置的儲存空間已滿";

void OpenCafe(Driver& driver) {
    driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe").Wait(1);
}

int Coins() {
    return DataModal::Instance().ProfileData().Money();
}

// What is on the disk before the first launch.
struct LateGameOn {
    explicit LateGameOn(const fs::path& dataFolder) {
        // Every connection complains that nobody listens to its login status.
        log.Has("沒有人偵聽 NotifyLoginStatus");
        Saves::LateGame().WriteTo(dataFolder);
    }

    LogCapture log;
};

// The game launched on the disk, in its cafe.
struct Game : LateGameOn, Driver {
    explicit Game(const SmallDisk& disk) : LateGameOn(disk.DataFolder()), Driver({.dataFolder = disk.DataFolder()}) {
        OpenCafe(*this);
    }
};

int StoredCoins(const fs::path& dataFolder) {
    const std::string shown = ReadSettingsFile(dataFolder).at("Velvaro_Money");
    return std::stoi(shown.substr(shown.find(' ') + 1));
}

// The player is told once, in the cafe, also at a launch on the disk that is still full; once there is room again,
// the game stores everything that it had not, and says nothing more.
TEST(UnwritableData, AFullDiskIsToldAndLosesNothingThatWasStored) {
    const SmallDisk disk(kTmpfs);
    if (!disk.Error().empty() && CannotMount(disk.Error()))
        GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.Error();
    Game driver(disk);
    LogCapture& log = driver.log;
    const int stored = StoredCoins(disk.DataFolder());

    disk.Fill();
    driver.Until(kFull, 300).Tap("確認").Wait(60);
    EXPECT_FALSE(driver.Sees(kFull));
    EXPECT_GT(Coins(), stored);
    driver.Quit();
    EXPECT_TRUE(log.Has("changes of the settings are lost: database or disk is full"));
    // The journal, written again from its start, holds some of what was earned since.
    const int kept = StoredCoins(disk.DataFolder());
    EXPECT_GT(kept, stored);

    driver.Relaunch();
    OpenCafe(driver);
    driver.Until(kFull, 10).Tap("確認");
    EXPECT_EQ(Coins(), kept);
    disk.Free();
    driver.Wait(60);
    EXPECT_FALSE(driver.Sees(kFull));
    const int earned = Coins();
    driver.Quit();
    EXPECT_EQ(StoredCoins(disk.DataFolder()), earned);
    EXPECT_TRUE(log.Has("The settings could not be stored, and will be tried again: database or disk is full"));
    EXPECT_TRUE(log.Has("The settings are stored again"));
}

// What was stored before the disk failed is there once it works again, and the game goes on from it.
TEST(UnwritableData, ADiskThatFailsDuringPlayIsToldAndKeepsWhatWasStored) {
    const struct {
        const char* name;
        void (SmallDisk::*fail)() const;
        const char* told;
    } cases[] = {
        {"read-only", &SmallDisk::TurnReadOnly, "存檔的位置變成唯讀"},
        {"failing", &SmallDisk::ShutDown, "讀寫存檔時發生錯誤"},
    };
    for (const auto& [name, fail, told] : cases) {
        const SmallDisk disk(kExt4);
        if (!disk.Error().empty() && CannotMount(disk.Error()))
            GTEST_SKIP() << "a loop file system cannot be mounted here: " << disk.Error();
        Game driver(disk);
        LogCapture& log = driver.log;
        driver.Wait(30);
        disk.Sync();
        const int stored = StoredCoins(disk.DataFolder());

        (disk.*fail)();
        driver.Until(told, 60).Tap("確認").Wait(30);
        EXPECT_FALSE(driver.Sees(told)) << name;
        driver.Quit();
        EXPECT_TRUE(log.Has("changes of the settings are lost")) << name;
        disk.Remount();
        EXPECT_EQ(StoredCoins(disk.DataFolder()), stored) << name;
        driver.Relaunch();
        OpenCafe(driver);
        EXPECT_EQ(Coins(), stored) << name;
        EXPECT_TRUE(log.Has("The settings could not be stored")) << name;
    }
}

}  // namespace
}  // namespace velvaro
