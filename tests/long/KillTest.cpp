// The real game killed at random moments of play, then started again: what it had stored holds together, and what the
// server had acknowledged comes back on a device that has lost its settings. `--gtest_repeat=10` makes 200 kills.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <thread>

#include "engine/core/Build.h"
#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"
#include "engine/scene/Stage.h"
#include "platform/StoredSettings.h"
#include "support/engine/LogCapture.h"
#include "support/platform/SettingsFile.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Saves.h"

namespace velvaro {
namespace {

constexpr int kKills = 20;
// The latest kill: on odd days after the start, while the game is still starting; on even ones after the divination has
// opened, in the draws or in the cafe after them.
constexpr int kLatestKillMilliseconds = 300;
constexpr int kDaySeconds = 86400;
// What a clothes divination costs in tickets, by its number in the day.
constexpr std::array kDrawCosts{0, 1, 1, 1, 1, 2, 2, 2, 3, 3};
// Enough for every day's draws, so that none ends early at the ad offer of a player without tickets.
constexpr int kTickets = kKills * std::accumulate(kDrawCosts.begin(), kDrawCosts.end(), 0);
// Never uploaded.
const std::set<std::string, std::less<>> kDeviceOnly{"SocketData_RID",  "SocketData_UUID",   "Fingerprintjs_DeviceId",
                                                     "AD_WatchMoneyTs", "AD_WatchGachaTs",   "KEY_BUFFER",
                                                     "KEY_FAIL_BUFFER", "SurvayLastReadDate"};

// velvaro-drive playing a day of draws and then the cafe, with commands that it is given all at once.
class Game {
public:
    Game(const std::filesystem::path& dataHome, int day) {
        // The tickets, printed once the divination is open, tell the test that the draws begin.
        std::string script = fmt::format("away {}\ntap GachaButton\nget Divination_Gacha\n", day * kDaySeconds);
        for (size_t draw = 0; draw < kDrawCosts.size(); ++draw)
            script += "tap DrawButton\nuntil 點一下繼續\ntap 點一下繼續\nwait .5\n";
        script += "wait 3600\n";

        int input[2], output[2];
        EXPECT_EQ(pipe(input), 0);
        EXPECT_EQ(pipe(output), 0);
        const std::string program = (Build::OutputFolder() / "bin/velvaro-drive").string();
        const std::string seed = std::to_string(day);
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], 0);
            dup2(output[1], 1);
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, 2);
            close(input[1]);
            close(output[0]);
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            execl(program.c_str(), program.c_str(), "--seed", seed.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
        // The whole script fits into the pipe, and the open end keeps the game from ending at its last line.
        EXPECT_EQ(write(_input, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    }

    // Until the draws begin; false when the game ended before.
    bool AwaitDraws() const {
        char tickets[64];
        return read(_output, tickets, sizeof tickets) > 0;
    }

    // False when the game had already ended.
    bool Kill() {
        const bool running = waitpid(_pid, nullptr, WNOHANG) == 0;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        close(_input);
        close(_output);
        return running;
    }

private:
    pid_t _pid;
    int _input;
    int _output;
};

// The tickets and the clothes fragments, as the game sees them once it has started again.
struct Holdings {
    int tickets = 0;
    int fragments = 0;
};

// Launches the game in this process, lets it reach the cafe, and quits.
template <class Look = void (*)()>
auto Launch(const std::filesystem::path& dataFolder, Look look = [] {}) {
    Driver driver({.dataFolder = dataFolder});
    driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe").Wait(2);
    return look();
}

Holdings CountHoldings() {
    Holdings holdings{.tickets =
                          ParseInt(Split(StoredSettings::GetString("Divination_Gacha"), ',').front()).value_or(-1)};
    for (const std::string& key : StoredSettings::Keys()) {
        if (key.starts_with("CL_") && !key.ends_with("DRESS_UP"))
            holdings.fragments += ParseInt(Split(StoredSettings::GetString(key), ',').back()).value_or(0);
    }
    return holdings;
}

// The keys whose latest value the server has not yet acknowledged.
std::set<std::string, std::less<>> Unacknowledged() {
    std::set<std::string, std::less<>> keys;
    const auto add = [&](const nlohmann::json& batch) {
        for (const auto& [entry, value] : batch.items()) keys.insert(entry.substr(1));
    };
    add(nlohmann::json::parse(StoredSettings::GetString("KEY_BUFFER", "{}")));
    for (const auto& [serial, batch] :
         nlohmann::json::parse(StoredSettings::GetString("KEY_FAIL_BUFFER", "{}")).items())
        add(batch);
    return keys;
}

TEST(Kill, NoPaymentIsPartedFromItsPurchaseAndTheServerRestoresWhatItAcknowledged) {
    LogCapture log;
    const TempFolder dataHome;
    const std::filesystem::path dataFolder = dataHome.Path() / "Quillmar/Velvaro";
    std::filesystem::create_directories(dataFolder);
    Saves::LateGame().With([](DataModal& data) { data.GachaData().AddGachaTickets(kTickets); }).WriteTo(dataFolder);
    // What the game did not write itself, it never uploaded.
    const SettingsFile saved = ReadSettingsFile(dataFolder);
    std::mt19937 random(std::random_device{}());
    Holdings before = Launch(dataFolder, CountHoldings);
    // The days on which the kill came between the first draw and the last.
    int partedDays = 0;

    for (int day = 1; day <= kKills; ++day) {
        Game game(dataHome.Path(), day);
        if (day % 2 == 0) ASSERT_TRUE(game.AwaitDraws()) << "day " << day << ": the divination did not open";
        const auto moment =
            std::chrono::milliseconds(std::uniform_int_distribution(0, kLatestKillMilliseconds)(random));
        std::this_thread::sleep_for(moment);
        ASSERT_TRUE(game.Kill()) << "day " << day << ": the game ended before the kill";

        const Holdings after = Launch(dataFolder, CountHoldings);
        const int spent = before.tickets - after.tickets;
        const int gained = after.fragments - before.fragments;
        bool matches = false;
        for (int draws = 0, cost = 0; draws <= Count(kDrawCosts); ++draws) {
            if (cost == spent && gained >= 8 * draws && gained <= 11 * draws) {
                matches = true;
                partedDays += draws > 0 && draws < Count(kDrawCosts);
            }
            if (draws < Count(kDrawCosts)) cost += kDrawCosts[draws];
        }
        ASSERT_TRUE(matches) << "day " << day << ", killed after " << moment.count() << " ms: " << spent
                             << " tickets spent for " << gained << " fragments";
        before = after;
    }
    EXPECT_GT(partedDays, 0) << "no kill came while the game was paying for its draws";

    const auto unacknowledged = Launch(dataFolder, Unacknowledged);
    const SettingsFile kept = ReadSettingsFile(dataFolder);
    for (const char* part : {"", "-wal", "-shm"})
        std::filesystem::remove(dataFolder / fmt::format("settings.db{}", part));
    Launch(dataFolder);
    const SettingsFile restored = ReadSettingsFile(dataFolder);
    for (const auto& [key, value] : kept) {
        if (kDeviceOnly.contains(key) || unacknowledged.contains(key) || key.ends_with("_DAMAGED")) continue;
        const bool written = !saved.contains(key) || saved.at(key) != value;
        if (written) EXPECT_EQ(restored.contains(key) ? restored.at(key) : "nothing", value) << key;
    }
    EXPECT_TRUE(log.Has("沒有人偵聽 NotifyLoginStatus"));
}

}  // namespace
}  // namespace velvaro
