// Each value of a well-played save that its own server holds damaged in turn, in each way that a disk or a hand might
// damage it. Offline, the game still starts, and the rest of the progress stays as it was; an int stored as a text or a
// real changes nothing at all. The next online run takes the server's copy, so that a restore into an empty data folder
// brings back what an intact save brings back.
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/Strings.h"
#include "engine/core/TempFolder.h"
#include "engine/scene/Stage.h"
#include "net/SocketManager.h"
#include "platform/StoredSettings.h"
#include "support/engine/LogCapture.h"
#include "support/platform/ScopedVariable.h"
#include "support/platform/SettingsFile.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Saves.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

// The cases are shared among this many processes.
constexpr int kProcesses = 4;
// Long enough after the login for an upload.
constexpr double kUploadSeconds = 32;

// The values that a later write or the connection changes whatever was stored.
const std::set<std::string, std::less<>> kBookkeeping{"KEY_BUFFER", "KEY_FAIL_BUFFER"};

// What the game may rightly change after a damaged value: another piece of the same type takes a damaged piece's
// place, the mission's completion follows the mission and the star level, and the time away follows its timestamp.
bool Follows(std::string_view other, std::string_view damaged) {
    const auto type = [](std::string_view key) { return key.substr(0, key.rfind('_')); };
    if (damaged.starts_with("FA_") && other.starts_with("FA_")) return type(damaged) == type(other);
    if (other == "GuideMission_CompleteIndex") return damaged == "GuideMission_Index" || damaged == "StarRating_Index";
    return other == "Velvaro_LastEarnSeconds" && damaged == "Velvaro_LastTimeStamp";
}

// Whether the damage may leave a value that the key can hold: a number, stored as one or as a text, that is cut short
// or, in a text, replaced by 7 is a lower balance or an earlier day, and so is the store's name a shorter name or 7.
bool MayBeTrue(std::string_view damage, std::string_view key, const std::string& shown) {
    const bool integer = shown.starts_with("integer");
    if (!integer && key != "Velvaro_StoreName" && !std::regex_match(shown, std::regex("text [0-9]+"))) return false;
    return damage == "CutShort" || (damage == "Garbage" && !integer);
}

// What the damage of a key that begins so may log besides the damage itself: the employed cats that it leaves out, the
// level of a garment that it puts past the highest, and a device that cannot play before the server answers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAlsoLogged{{
    {"CatData", "The stored cats lack the employed cat"},
    {"CL_", "裝扮等級超過最大等級"},
    {SocketManager::PREFS_KEY_RID, "GetProxyFailed 且本機沒有RID"},
}};

// The number in a value as the settings file shows it: its kind, a blank and the value.
double Number(const std::string& shown) {
    return std::stod(shown.substr(shown.find(' ') + 1));
}

std::string Shown(const SettingsFile& settings, const std::string& key) {
    return settings.contains(key) ? settings.at(key) : "nothing";
}

// The keys of the progress that the server in this data folder holds.
std::set<std::string> HeldByTheServer(const fs::path& dataFolder) {
    std::set<std::string> keys;
    SQLite::Database records(dataFolder / "server/records.db");
    for (SQLite::Statement rows(records, "SELECT key FROM progress WHERE key != 'serial'"); rows.executeStep();)
        keys.insert(rows.getColumn(0).getString().substr(1));
    return keys;
}

// What the server held of the key, as the settings file would show it.
std::string ServerCopy(const fs::path& dataFolder, const std::string& key) {
    SQLite::Database records(dataFolder / "server/records.db");
    SQLite::Statement row(records, "SELECT key, value FROM progress WHERE substr(key, 2) = ?");
    row.bind(1, key);
    if (!row.executeStep()) return "nothing";
    const char kind = row.getColumn(0).getString().front();
    return fmt::format("{} {}", kind == '1' ? "integer" : kind == '0' ? "real" : "text", row.getColumn(1).getString());
}

// The guide missions count what the cafe does, and what it does follows its staff and its tables: a damaged one plays
// on with what stands in for it, and counts other actions. What the server held is never counted down.
constexpr std::string_view kCounts = "GuideMission_History";
bool ChangesThePlay(std::string_view key) {
    return key == kCounts || key == "JobData" || (key.starts_with("FA_") && key.find("table") != key.npos);
}
void ExpectCountsAtLeast(const std::string& shown, const std::string& before, std::string_view where) {
    const auto counts = nlohmann::json::parse(shown.substr(shown.find(' ') + 1), nullptr, false);
    const auto held = nlohmann::json::parse(before.substr(before.find(' ') + 1), nullptr, false);
    ASSERT_TRUE(counts.is_object() && held.is_object()) << shown << " / " << before;
    for (const auto& [action, count] : held.items())
        EXPECT_GE(counts.value(action, 0), count.get<int>()) << action << ", " << where;
}

struct Damage {
    const char* name;
    // Binds the damaged value to the statement's first parameter.
    void (*apply)(SQLite::Statement& update, const SQLite::Column& value);
    // An int stored in this form still holds the number, so nothing may change; texts are left out.
    bool readable = false;
    // What a text must hold for the damage to change it.
    const char* changes = "";
};

const std::array kDamages{
    Damage{"Text", [](SQLite::Statement& update, const SQLite::Column& value) { update.bind(1, value.getString()); },
           true},
    Damage{"Real", [](SQLite::Statement& update, const SQLite::Column& value) { update.bind(1, value.getDouble()); },
           true},
    Damage{"Empty", [](SQLite::Statement& update, const SQLite::Column&) { update.bind(1, ""); }},
    Damage{"CutShort",
           [](SQLite::Statement& update, const SQLite::Column& value) {
               const std::string text = value.getString();
               if (value.isInteger()) {
                   update.bind(1, value.getInt64() / 1000);
               } else {
                   update.bind(1, text.substr(0, text.size() / 2));
               }
           }},
    Damage{"Garbage",
           [](SQLite::Statement& update, const SQLite::Column& value) {
               if (value.isInteger()) {
                   update.bind(1, "a" + value.getString());
               } else {
                   update.bind(1, 7);
               }
           }},
    Damage{"Huge",
           [](SQLite::Statement& update, const SQLite::Column& value) {
               if (value.isInteger()) {
                   update.bind(1, int64_t{9'000'000'000'000'000'000});
               } else {
                   update.bind(1, std::regex_replace(value.getString(), std::regex("[0-9]+"), "99999999999999999999"));
               }
           },
           false, "[0-9]"},
    Damage{"Negative",
           [](SQLite::Statement& update, const SQLite::Column& value) {
               if (value.isInteger()) {
                   update.bind(1, -1 - value.getInt64());
               } else {
                   update.bind(1, std::regex_replace(value.getString(), std::regex("[0-9]*[1-9][0-9]*"), "-$&"));
               }
           },
           false, "[1-9]"},
};

// Runs share(0) to share(count - 1) at once, each in a process of its own that starts as this one is now, and fails
// here with every failure that a share met.
void InParallel(int count, const std::function<void(int)>& share) {
    std::vector<std::pair<pid_t, int>> children;
    for (int index = 0; index < count; ++index) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ends[0]);
            struct Forward : testing::EmptyTestEventListener {
                explicit Forward(int output) : output(output) {}
                void OnTestPartResult(const testing::TestPartResult& result) override {
                    if (!result.failed()) return;
                    const std::string text = fmt::format("{}:{}: {}", result.file_name() ? result.file_name() : "",
                                                         result.line_number(), result.message());
                    (void)!write(output, text.c_str(), text.size() + 1);
                }
                int output;
            };
            testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
            delete listeners.Release(listeners.default_result_printer());
            listeners.Append(new Forward(ends[1]));
            share(index);
            _exit(0);
        }
        close(ends[1]);
        children.emplace_back(pid, ends[0]);
    }
    for (const auto [pid, input] : children) {
        std::string failures;
        char buffer[4096];
        for (ssize_t size; (size = read(input, buffer, sizeof buffer)) > 0;) failures.append(buffer, size);
        close(input);
        for (const std::string& failure : Split(failures, '\0')) {
            if (!failure.empty()) ADD_FAILURE() << failure;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a share of the cases ended early";
    }
}

// What became of a copy of the played save: once the game had started on it offline, once it had played on online,
// and once what the server then held had been restored into an empty data folder.
struct Outcome {
    SettingsFile offline;
    SettingsFile online;
    SettingsFile restored;
    // The keys of the progress on the server.
    std::set<std::string> held;
    bool playedOffline = false;
    // The damaged value as it was written.
    std::string asDamaged;
};

// A late save after some minutes of play: draws, a merge board, staff and dishes, as the monkey leaves them, and what
// the monkey does not reach: research materials, a review reward and the survey. The game has uploaded all of it.
class DamagedSave : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LogCapture log;
        log.Allow("沒有人偵聽 NotifyLoginStatus");
        played = std::make_unique<TempFolder>();
        Saves::LateGame()
            .WithString("MERGE_MATERIAL", "4;2;7")
            .WithString("CustomerReviewMissionId", "ReviewMission_4")
            .WithInt("Velvaro_Survay_status", 1)
            // Kept on this device alone.
            .With([](DataModal&) { StoredSettings::SetString("SurvayLastReadDate", "2026/01/05 10:19:07"); })
            .WaitingForUpload()
            .WriteTo(played->Path());
        Driver driver({.dataFolder = played->Path()});
        UntilTheCafe(driver);
        driver.Tap("GachaButton");
        for (int draw = 0; draw < 3; ++draw) driver.Tap("DrawButton").Until("點一下繼續").Tap("點一下繼續").Wait(.5);
        Monkey monkey(driver, 3);
        monkey.FindTheWayBack();
        driver.Tap("SynthesisButton").Wait(1);
        for (int item = 0; item < 8; ++item) driver.Tap("GenerateButton").Wait(.3);
        monkey.Play(400);
        monkey.FindTheWayBack();
        driver.Wait(kUploadSeconds);
    }
    static void TearDownTestSuite() { played.reset(); }

    static void UntilTheCafe(Driver& driver) {
        driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe");
    }

    // Starts the game on a copy of the played save, damaged or not, offline and then online for an upload, and
    // restores what the server then holds into an empty data folder.
    static Outcome Play(std::string_view key, const Damage* damage) {
        const TempFolder folder;
        fs::copy(played->Path(), folder.Path(), fs::copy_options::recursive);
        if (damage) {
            SQLite::Database database(folder.Path() / "settings.db", SQLite::OPEN_READWRITE);
            SQLite::Statement read(database, "SELECT value FROM settings WHERE key = ?");
            read.bind(1, std::string(key));
            EXPECT_TRUE(read.executeStep());
            SQLite::Statement update(database, "UPDATE settings SET value = ? WHERE key = ?");
            damage->apply(update, read.getColumn(0));
            update.bind(2, std::string(key));
            update.exec();
        }
        Outcome outcome;
        outcome.asDamaged = Shown(ReadSettingsFile(folder.Path()), std::string(key));
        {
            const ScopedVariable offline("VELVARO_LOOKUP_URL", "https://127.0.0.1:1");
            Driver driver({.dataFolder = folder.Path()});
            // Without a record id that it can read, a device waits at the login for the server, as a new one does.
            const auto waits = [&] { return key == SocketManager::PREFS_KEY_RID && driver.Sees("連不上伺服器喵"); };
            driver.Until([&] { return Stage::Current().SceneName() == "GameScene" || waits(); }, 60, "the cafe");
            outcome.playedOffline = !waits();
            // Hardly any play, so that what the damaged run loses of it, when the server's copy is taken, is nothing.
            if (outcome.playedOffline) {
                driver.Wait(.2);
                EXPECT_TRUE(driver.CanTap("SettingButton")) << "the main screen is out of reach";
            }
        }
        outcome.offline = ReadSettingsFile(folder.Path());
        {
            Driver driver({.dataFolder = folder.Path()});
            UntilTheCafe(driver);
            driver.Wait(kUploadSeconds);
        }
        outcome.online = ReadSettingsFile(folder.Path());
        const TempFolder empty;
        fs::copy(folder.Path() / "server", empty.Path() / "server", fs::copy_options::recursive);
        {
            Driver driver({.dataFolder = empty.Path()});
            UntilTheCafe(driver);
        }
        outcome.restored = ReadSettingsFile(empty.Path());
        outcome.held = HeldByTheServer(empty.Path());
        return outcome;
    }

    static inline std::unique_ptr<TempFolder> played;
};

TEST_F(DamagedSave, TheGameStartsKeepsTheRestAndTakesTheServersCopy) {
    std::vector<std::pair<std::string, const Damage*>> cases;
    const SettingsFile saved = ReadSettingsFile(played->Path());
    for (const auto& [key, value] : saved) {
        if (kBookkeeping.contains(key)) continue;
        for (const Damage& damage : kDamages) {
            const bool integer = value.starts_with("integer");
            if (damage.readable && !integer) continue;
            if (integer || std::regex_search(value, std::regex(damage.changes))) cases.emplace_back(key, &damage);
        }
    }
    Outcome intact;
    {
        LogCapture log;
        log.Allow("沒有人偵聽 NotifyLoginStatus");
        intact = Play({}, nullptr);
    }
    InParallel(kProcesses, [&](int share) {
        for (size_t i = share; i < cases.size(); i += kProcesses) {
            const auto& [key, damage] = cases[i];
            SCOPED_TRACE(fmt::format("{} {}", key, damage->name));
            const bool mayBeTrue = MayBeTrue(damage->name, key, saved.at(key));
            LogCapture log;
            log.Allow("沒有人偵聽 NotifyLoginStatus");
            for (const auto& [other, value] : saved) {
                // Where the damage may be true, a key that follows it may be found to disagree with it instead.
                // Two pieces of one type in use are both in doubt.
                if (other == key || Follows(other, key)) log.Allow(fmt::format("The stored \"{}\" is damaged", other));
            }
            for (const auto& [prefix, error] : kAlsoLogged) {
                if (key.starts_with(prefix)) log.Allow(error);
            }
            Outcome after;
            try {
                after = Play(key, damage);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
                continue;
            }
            if (damage->readable) {
                EXPECT_FALSE(after.offline.contains(key + "_DAMAGED"));
                // As the game reads the number itself: a stamp ahead of the clock, say, follows it back.
                EXPECT_EQ(Number(after.offline.at(key)), Number(intact.offline.at(key)))
                    << "read as another number, and stored so";
            }
            if (after.playedOffline) {
                for (const auto& [other, kept] : intact.offline) {
                    if (other == key || kBookkeeping.contains(other)) continue;
                    if (!damage->readable && (other == key + "_DAMAGED" || Follows(other, key))) continue;
                    EXPECT_EQ(Shown(after.offline, other), kept) << other << ", offline";
                }
            }
            // Online the server's copy stands in for the damaged value, and the progress goes on from it. What had
            // not reached the server when the save was played is lost with the damaged value.
            const std::string copy = ServerCopy(played->Path(), key);
            std::set<std::string> held = intact.held;
            held.insert(after.held.begin(), after.held.end());
            for (const std::string& other : held) {
                if (mayBeTrue && (other == key || Follows(other, key))) continue;
                if (other == kCounts && ChangesThePlay(key)) {
                    const std::string counted = ServerCopy(played->Path(), other);
                    ExpectCountsAtLeast(Shown(after.online, other), counted, "online");
                    ExpectCountsAtLeast(Shown(after.restored, other), counted, "restored");
                    continue;
                }
                // An int stored as a text or a real still holds its number, and need not be written again.
                if (damage->readable && other == key) {
                    EXPECT_EQ(Number(after.online.at(key)), Number(intact.online.at(key))) << key << ", online";
                } else if (other == key) {
                    // Unless the run had no need of it: then it waits, as it was found, and nothing stands in for it.
                    EXPECT_THAT(Shown(after.online, key),
                                testing::AnyOf(Shown(intact.online, key), after.asDamaged, copy))
                        << key << ", online";
                } else {
                    EXPECT_EQ(Shown(after.online, other), Shown(intact.online, other)) << other << ", online";
                }
                if (other == key) {
                    EXPECT_THAT(Shown(after.restored, key), testing::AnyOf(Shown(intact.restored, key), copy))
                        << key << ", restored";
                } else {
                    EXPECT_EQ(Shown(after.restored, other), Shown(intact.restored, other)) << other << ", restored";
                }
            }
        }
    });
}

}  // namespace
}  // namespace velvaro
