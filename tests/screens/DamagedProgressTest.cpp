// A played save that its own server holds, one of its values damaged on the disk: the damage costs the server's copy
// nothing, offline or online, and a restore into an empty data folder brings the played value back.
#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

#include "data/storage/SavedPrefsEx.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "platform/Deployment.h"
#include "platform/StoredSettings.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

namespace fs = std::filesystem;

std::string Board() {
    // The index arithmetic fills the first twelve cells with twelve different numbers, because i %
    // 3 and i % 4 repeat as a pair only after twelve steps: i = 0 gives 11, i = 1 gives 22, i = 3
    // gives 14 and i = 11 gives 34. The tens stay within 1 to 3 and the units within 1 to 4.
    std::vector<std::string> cells(42, "00");
    for (int i = 0; i < 12; ++i) cells[i] = std::to_string(11 + 10 * (i % 3) + i % 4);
    cells[20] = "90";
    cells[21] = "91";
    return Join(cells, ",");
}

// The keys of the missions, the teachings, the reviews and the merge board, as a late player leaves them.
Save Played() {
    return Saves::AfterTutorial()
        .WithoutFeatureTutorials()
        .AtMission(60)
        .With([](DataModal& data) {
            // Twelve orders are counted and then written out by SaveHistory, so the stored history
            // is not empty and a loss of it shows in the comparisons below.
            for (int order = 0; order < 12; ++order) DidGuideMission(GuideMissionActionType::Order);
            data.GuideMissionData().SaveHistory(true);
        })
        .WithString("GuideMission_HeldRewards", "[]")
        .WithString("CustomerReview", "Comment_013,31622400;Comment_011,86400")
        .WithInt("CustomerReview5Stars", 7)
        .WithString("CustomerReviewMissionId", "ReviewMission_4")
        .WithString("MERGE_FRAGMENT2", Board())
        .WithString("MERGE_NEW", "")
        .WithString("MERGE_MATERIAL", "4;2;7")
        .WithInt("MERGE_TIME", static_cast<int>(VirtualTime::kDefaultStart) + 300);
}

// Every key that the damage table uses has to be listed here. The constructor records the played
// values from this list, and a key left out would be compared with the empty text that the map
// makes up for it.
const std::vector<std::string> kKeys{"GuideMission_Index",
                                     "GuideMission_CompleteIndex",
                                     "GuideMission_History",
                                     "GuideMission_HeldRewards",
                                     "Teach_Gacha",
                                     "Teach_Clothes",
                                     "FirstTimeOpenStarRatingLayer",
                                     "CustomerReview",
                                     "CustomerReview5Stars",
                                     "CustomerReviewMissionId",
                                     "MERGE_FRAGMENT2",
                                     "MERGE_NEW",
                                     "MERGE_MATERIAL",
                                     "MERGE_TIME",
                                     "MERGE_TUTORIAL"};

struct Damage {
    std::string key;
    StoredSettings::Value value;
    // The main-screen button of the screen that reads it; the models read the rest at every launch.
    std::string reader;
    // What the repair without the server's copy tells besides.
    std::string repair = {};
};

class PlayedOnItsServer : public Player {
public:
    // The save only plants the values in storage. Writing each one again through SavedPrefsEx
    // sends it the way the game sends its own writes, with the type that it is stored in. Keys
    // that the save leaves unset are skipped, not created.
    PlayedOnItsServer() : Player(Played()) {
        // As if every value had been written in play, and uploaded.
        for (const std::string& key : kKeys) {
            const auto value = StoredSettings::Find(key);
            if (!value) continue;
            if (const int* number = std::get_if<int>(&*value)) {
                SavedPrefsEx::SetInt(key, *number);
            } else {
                SavedPrefsEx::SetString(key, std::get<std::string>(*value));
            }
        }
        // The upload has to be through before anything is damaged, since both the repair and the
        // restore take the value from the server.
        Wait(31);
        // Recorded last, as the reference for all later comparisons. Show gives text for numbers
        // and strings alike, so one map serves both.
        for (const std::string& key : kKeys) played[key] = StoredSettings::Show(key);
    }

    // As a disk or a hand leaves it, between two runs.
    void Damage(const Damage& damage) {
        // The game must be down before its database is opened here, or it could write its own
        // value over the damaged one.
        Quit();
        // Opened without the flag that creates a database, so a wrong path throws instead of
        // leaving the damage in a new file that no one reads.
        SQLite::Database settings((folder.Path() / "settings.db").string(), SQLite::OPEN_READWRITE);
        SQLite::Statement write(settings, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
        write.bind(1, damage.key);
        // The value is bound with the type it has in the table: a number goes in as an integer and
        // a string as text. A key that normally holds a number can thus come back as text, as with
        // "6x" for GuideMission_Index.
        std::visit([&](const auto& held) { write.bind(2, held); }, damage.value);
        write.exec();
    }

    void LaunchOffline() {
        Driver::Relaunch();
        // The lookup is pointed at a local port where no server is expected to answer, before the
        // wait for the cafe, so the rest of the loading has to manage without the server.
        Deployment::Current().LookupUrl = "https://127.0.0.1:1";
        Until([] { return Stage::Current().SceneName() == "GameScene"; }, 30, "the cafe").Wait(.2);
    }

    // Into an empty data folder, as a reinstalled game.
    void Restore() {
        // The two side files belong to SQLite's write-ahead log and have to go with the database,
        // or old pages could outlive it. Removing one that does not exist is no error.
        Quit();
        for (const char* part : {"", "-wal", "-shm"}) fs::remove(folder.Path() / fmt::format("settings.db{}", part));
        Relaunch();
    }

    void Visit(const std::string& button) {
        // Rows without a button concern values that are read at launch, so there is no screen to
        // open.
        if (button.empty()) return;
        Tap(button).Wait(1).Back().Wait(1);
    }

    // What waits for upload from the played run, but nothing that the damage was read as.
    void ExpectNothingInItsPlaceWaitsForUpload(const std::string& key) {
        // The buffer holds a JSON object whose names are the key behind a "1" or a "2". With no
        // buffer the default is an empty object, and a key that does not wait passes. One that
        // does wait must still carry the played value.
        const auto pending = nlohmann::json::parse(StoredSettings::GetString("KEY_BUFFER", "{}"));
        for (const char* kind : {"1", "2"}) {
            if (pending.contains(kind + key)) EXPECT_EQ(pending[kind + key], played[key]) << kind + key;
        }
    }

    // The keys that are not the damaged one, as they were played.
    void ExpectTheRestAsPlayed(const std::string& damaged) {
        for (const std::string& key : kKeys) {
            if (key != damaged) EXPECT_EQ(StoredSettings::Show(key), played[key]) << key;
        }
    }

    std::map<std::string, std::string> played;
};

TEST(DamagedProgress, CostsTheServersCopyNothingAndTakesItBack) {
    // Each row is one damage: wrong ranges, wrong types, broken or misplaced JSON, and lists of
    // the wrong length. Board() + ",00" has 43 cells where the played board has 42, for instance.
    // A fourth entry is a log line expected in the offline run only.
    const std::vector<Damage> damages{
        {"GuideMission_Index", -7, ""},
        {"GuideMission_Index", 0, ""},
        {"GuideMission_Index", 62, ""},
        {"GuideMission_Index", "", ""},
        {"GuideMission_Index", "6x", ""},
        {"GuideMission_CompleteIndex", 61, ""},
        {"GuideMission_CompleteIndex", -1, ""},
        {"GuideMission_History", R"({"Order":12,"Meal)", ""},
        {"GuideMission_History", R"({"Order":-12})", ""},
        {"GuideMission_History", R"({"Nothing":12})", ""},
        {"GuideMission_History", "[12]", ""},
        {"GuideMission_History", "", ""},
        {"GuideMission_HeldRewards", "", ""},
        {"GuideMission_HeldRewards", R"(["C_MONEY,,lots"])", ""},
        {"GuideMission_HeldRewards", R"({"C_MONEY":1})", ""},
        {"Teach_Gacha", -7, "GachaButton"},
        {"Teach_Gacha", 4, "GachaButton"},
        {"Teach_Clothes", 2, "ClosetButton"},
        {"FirstTimeOpenStarRatingLayer", -7, "StarRatingButton"},
        {"CustomerReview", "", "ReviewButton"},
        {"CustomerReview", "Comment_013", "ReviewButton"},
        {"CustomerReview", Join(std::vector<std::string>(11, "Comment_013,0"), ";"), "ReviewButton"},
        {"CustomerReview5Stars", -7, "ReviewButton"},
        {"CustomerReviewMissionId", "ReviewMission_99", "ReviewButton"},
        {"MERGE_FRAGMENT2", "12345", "SynthesisButton", "unknown click item: num: 12345"},
        {"MERGE_FRAGMENT2", "", "SynthesisButton"},
        {"MERGE_FRAGMENT2", Board() + ",00", "SynthesisButton"},
        {"MERGE_FRAGMENT2", "12,15,45,92,95", "SynthesisButton", "unknown click item: num: 92"},
        {"MERGE_NEW", "47", "SynthesisButton"},
        {"MERGE_NEW", Join(std::vector<std::string>(43, "11"), ","), "SynthesisButton"},
        {"MERGE_MATERIAL", "", "SynthesisButton"},
        {"MERGE_MATERIAL", "4;x;7", "SynthesisButton"},
        {"MERGE_TIME", -7, "SynthesisButton"},
        {"MERGE_TUTORIAL", 2, "SynthesisButton"},
    };
    for (const Damage& damage : damages) {
        // The same text form serves the trace and the later look at the value that was set aside.
        const std::string shown = std::visit([](const auto& held) { return fmt::to_string(held); }, damage.value);
        SCOPED_TRACE(fmt::format("{} = \"{}\"", damage.key, shown));
        // A new player for each row, so no damage or repair carries over into the next one.
        PlayedOnItsServer player;
        player.Damage(damage);

        // The offline run comes first: with no server to ask, the game must notice the damage,
        // mark it and keep it out of the upload buffer, while the other keys stay untouched.
        player.LaunchOffline();
        player.Visit(damage.reader);
        EXPECT_TRUE(player.log.Has(fmt::format(R"(The stored "{}" is damaged)", damage.key)));
        if (!damage.repair.empty()) EXPECT_TRUE(player.log.Has(damage.repair));
        EXPECT_TRUE(StoredSettings::WasDamaged(damage.key)) << "held back until the server answers";
        player.ExpectNothingInItsPlaceWaitsForUpload(damage.key);
        player.ExpectTheRestAsPlayed(damage.key);
        EXPECT_TRUE(player.CanTap("GachaButton")) << "占卜 stays open";

        // This launch leaves the unreachable address behind. The played value must be back under
        // its key, and the damaged one kept beside it under the name with "_DAMAGED".
        player.Relaunch();
        player.Visit(damage.reader);
        EXPECT_EQ(StoredSettings::Show(damage.key), player.played[damage.key]);
        EXPECT_EQ(StoredSettings::Show(damage.key + "_DAMAGED"), shown);
        player.ExpectTheRestAsPlayed(damage.key);
        // Gives any wrong value time to reach the server. Only then does the restore prove
        // something, as it reads back what the server holds after the repair.
        player.Wait(31);

        player.Restore();
        EXPECT_EQ(StoredSettings::Show(damage.key), player.played[damage.key]);
        player.ExpectTheRestAsPlayed(damage.key);
    }
}

}  // namespace
}  // namespace velvaro
