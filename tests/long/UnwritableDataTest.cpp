// The real game on a data folder that it cannot write: it says which file and why, in one line, and ends at once.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/core/Build.h"
#include "engine/core/TempFolder.h"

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
    if (std::system(fmt::format("{} true >/dev/null 2>&1", kOwnNamespace).c_str()) != 0)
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

}  // namespace
}  // namespace velvaro
