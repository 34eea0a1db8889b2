// Each value of a well-played save damaged in turn, in each way that a disk or a hand might damage it: the game still
// starts, and the rest of the progress stays as it was. An int stored as a text or a real changes nothing at all.
#include <SQLiteCpp/SQLiteCpp.h>

#include <regex>

#include "engine/core/TempFolder.h"
#include "engine/scene/Stage.h"
#include "support/engine/LogCapture.h"
#include "support/platform/SettingsFile.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Saves.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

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

// The number in a value as the settings file shows it: its kind, a blank and the value.
double Number(const std::string& shown) {
    return std::stod(shown.substr(shown.find(' ') + 1));
}

struct Damage {
    const char* name;
    // Binds the damaged value to the statement's first parameter.
    void (*apply)(SQLite::Statement& update, const SQLite::Column& value);
    // An int stored in this form still holds the number, so nothing may change; texts are left out.
    bool readable = false;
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
           }},
    Damage{"Negative",
           [](SQLite::Statement& update, const SQLite::Column& value) {
               if (value.isInteger()) {
                   update.bind(1, -1 - value.getInt64());
               } else {
                   update.bind(1, std::regex_replace(value.getString(), std::regex("[0-9]+"), "-$&"));
               }
           }},
};

// A late save after some minutes of play: draws, a merge board, staff and dishes, as the monkey leaves them, and what
// the monkey does not reach: research materials, a review reward and the survey.
class DamagedSave : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LogCapture log;
        log.ExpectAnyErrors();
        played = std::make_unique<TempFolder>();
        Saves::LateGame()
            .WithString("MERGE_MATERIAL", "4;2;7")
            .WithString("CustomerReviewMissionId", "ReviewMission_4")
            .WithString("SurvayLastReadDate", "2026/01/05 10:19:07")
            .WithInt("Velvaro_Survay_status", 1)
            .WriteTo(played->Path());
        Driver driver({.dataFolder = played->Path()});
        driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe");
        driver.Tap("GachaButton");
        for (int draw = 0; draw < 3; ++draw) driver.Tap("DrawButton").Until("點一下繼續").Tap("點一下繼續").Wait(.5);
        Monkey monkey(driver, 3);
        monkey.FindTheWayBack();
        driver.Tap("SynthesisButton").Wait(1);
        for (int item = 0; item < 8; ++item) driver.Tap("GenerateButton").Wait(.3);
        monkey.Play(400);
    }
    static void TearDownTestSuite() { played.reset(); }

    // Starts the game on a copy of the played save, damaged or not, and plays on a little.
    static SettingsFile Launch(std::string_view key, const Damage* damage) {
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
        {
            Driver driver({.dataFolder = folder.Path()});
            driver.Until([] { return Stage::Current().SceneName() == "GameScene"; }, 60, "the cafe").Wait(3);
            EXPECT_TRUE(driver.CanTap("SettingButton")) << "the main screen is out of reach";
        }
        return ReadSettingsFile(folder.Path());
    }

    static inline std::unique_ptr<TempFolder> played;
};

TEST_F(DamagedSave, TheGameStartsAndKeepsTheRest) {
    LogCapture log;
    log.ExpectAnyErrors();
    const SettingsFile intact = Launch({}, nullptr);
    for (const auto& [key, value] : ReadSettingsFile(played->Path())) {
        if (kBookkeeping.contains(key)) continue;
        for (const Damage& damage : kDamages) {
            if (damage.readable && !value.starts_with("integer")) continue;
            SCOPED_TRACE(fmt::format("{} {}", key, damage.name));
            const SettingsFile after = Launch(key, &damage);
            if (damage.readable) {
                EXPECT_FALSE(after.contains(key + "_DAMAGED"));
                // As the game reads the number itself: a stamp ahead of the clock, say, follows it back.
                EXPECT_EQ(Number(after.at(key)), Number(intact.at(key))) << "read as another number, and stored so";
            }
            for (const auto& [other, kept] : intact) {
                if (other == key || kBookkeeping.contains(other)) continue;
                if (!damage.readable && (other == key + "_DAMAGED" || Follows(other, key))) continue;
                EXPECT_EQ(after.contains(other) ? after.at(other) : "nothing", kept) << other;
            }
        }
    }
}

}  // namespace
}  // namespace velvaro
