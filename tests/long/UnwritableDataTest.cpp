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

// In a namespace of its own the test may mount without being root.
constexpr char kOwnNamespace[] = "unshare --user --map-root-user --mount";

TEST(UnwritableData, TheGameNamesTheFileThatItCannotOpenAndWhy) {
    const TempFolder home;
    const fs::path folder = home.Path() / "Quillmar/Velvaro";
    fs::create_directories(folder / "settings.db");

    const Ending ending = RunGame(home.Path());
    EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1) << ending.status;
    EXPECT_EQ(ending.output, fmt::format("{} cannot be opened: Is a directory\n", (folder / "settings.db").string()));
}

TEST(UnwritableData, ADataFolderOnAReadOnlyFileSystemIsNamedWithTheReason) {
    if (std::system(fmt::format("{} true >/dev/null 2>&1", kOwnNamespace).c_str()) != 0)
        GTEST_SKIP() << "this machine lets no one mount in a namespace of their own";
    const TempFolder home;
    const fs::path folder = home.Path() / "Quillmar/Velvaro";
    const std::string readOnly =
        fmt::format(R"({} sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"' '{}')",
                    kOwnNamespace, home.Path().string());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a new player's", [] {}},
        {"an empty", [&] { fs::create_directories(folder); }},
        {"a player's", [&] { std::ofstream(folder / "settings.db"); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        const Ending ending = RunGame(home.Path(), readOnly);
        EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1) << name << ": " << ending.status;
        EXPECT_THAT(ending.output,
                    MatchesRegex(fmt::format("[^\n]*{}[^\n]*: Read-only file system\n", folder.string())))
            << name;
    }
}

}  // namespace
}  // namespace velvaro
