/*
 * Plays a varied game, damages what it stored and checks what the next launch makes of it. The
 * models' state is flattened into lines of text, so that whole games can be compared across a
 * relaunch, an offline run or an emptied store. Damage has to be in the store before the models
 * are built, as that is when they read it. With a server, its copy has to win over the damage.
 * Without one, whatever can still be read is kept and the raw text is set aside under the key with
 * _DAMAGED added.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "data/merge/MergeStore.h"
#include "engine/core/Strings.h"
#include "support/data/ServerTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// Fixture for all tests on damage. The helpers are static where they only read or drive the
// models; those that relaunch need the engine, the log and the server of the base class.
class Save : public ServerTest {
protected:
    // A bit of everything, each through the game's own road.
    static void Play() {
        DataModal& data = Data();
        // Coins come first, so that there is a balance for the purchases that follow.
        GiveCoins(1000);
        data.ProfileData().SetNewbie(false);
        data.ProfileData().SetNewbieProgress(9);
        data.ProfileData().SetStoreName("貓咖");
        data.ProfileData().SetSkipBillFlag(1);
        data.FacilityInfo().BuyFacility("bar1");
        data.FacilityInfo().FindAndUnlockAllFacilityLocked(*data.FacilityInfo().Find("bar1"));
        data.FacilityInfo().DidChangeSkin(*data.FacilityInfo().Find("bar1"));
        data.JobData().Unlock(*data.JobData().GetJob(JobType::Waiter));
        data.JobData().Upgrade(*data.JobData().GetJob(JobType::Waiter));
        Cat* chef = data.JobData().Unlock(*data.JobData().GetJob(JobType::Chef));
        // The false leaves the presentation out, so the task has its result at once and nothing
        // has to be waited for.
        GuideMissionData::ReceiveAward(*data.GuideMissionData().GetRewardDetail("everything"), false).Result();
        data.OrderMenuData().Find("toast")->LevelUp(*data.OrderMenuData().GetUpgradeData("Basic", 1));
        // The fragments are collected before the level-up that uses them, and the hat must be in
        // the collection before `at("hat")` below can find it.
        data.ClothesData().Collect("hat", 10);
        data.ClothesData().TryLevelUpgrade("hat");
        data.ClothesData().TryExpansionCatField();
        chef->Equip(ClothesType::Head, data.ClothesData().CollectionProgress().at("hat"));
        // Saved after the hat is put on, so that the stored cats include it.
        data.CatData().SaveCats();
        data.CatData().AddUniqueCustomer("postman");
        data.GachaData().GachaCost("Cat", 1);
        data.GachaData().AddWathcADTimes();
        data.StoryData().UnlockSection("s1");
        data.StoryData().ReadSectionStory("s1");
        for (int i = 0; i < 2; ++i) DidGuideMission(GuideMissionActionType::Order);
        // The completion has to be recorded before the award is taken: without a completed
        // mission, `DidReceiveAward` does not move the index on.
        data.GuideMissionData().TryMissionCompleted();
        data.GuideMissionData().DidReceiveAward();
    }

    // Everything that the models tell about the player.
    static std::vector<std::string> State() {
        std::vector<std::string> lines;
        // Joins any number of values into one line, each followed by a blank: an id and two flags
        // become "bar1 true false ".
        const auto note = [&](const auto&... values) { lines.push_back((fmt::format("{} ", values) + ...)); };
        DataModal& data = Data();
        note(Coins(), data.ProfileData().Newbie(), data.ProfileData().NewbieProgress(), data.ProfileData().StoreName(),
             data.ProfileData().SkipBillFlag());
        for (const auto* f : data.FacilityInfo().List()) note(f->Id(), f->Owned(), f->Used(), f->Locked());
        for (const auto* r : data.OrderMenuData().List()) note(r->Id(), r->Level(), r->Price(), r->IsNewResearch());
        for (const Job& job : data.JobData().GetAllJobs()) note(job.Name, job.Level, Join(job.Cats, " "));
        for (const Cat* cat : data.CatData().Cats()) note(cat->GetSaveString());
        note(Join(data.CatData().UniqueCatsBody().Ids(), " "), Join(data.CatData().UniqueCustomers().Ids(), " "));
        for (const auto& [id, item] : data.ClothesData().CollectionProgress())
            note(id, item->Level, Join(item->Progress, "/"));
        for (const auto& [id, status] : data.StoryData().CollectionStatus()) note(id, status.Locked, status.Read);
        for (const auto& [id, p] : data.StoryData().CollectionProgresses()) note(id, p.redeemed, p.unlocked, p.total);
        note(data.ClothesData().GetExpansionCost(), data.StarRatingData().Index(),
             data.StarRatingData().ServiceTotalEvaluation());
        note(data.GachaData().GachaTickets(), data.GachaData().WatchedADTimes(), data.GachaData().IsFreeGacha());
        note(data.GuideMissionData().Index(), data.GuideMissionData().CompleteIndex(),
             TimesDone(GuideMissionActionType::Order));
        note(data.BuffManager().Waiter_MovingSpeed, data.BuffManager().Checkout_Revenue,
             data.BuffManager().Offline_Income);
        note(Join(MergeStore::GetMaterials(), " "));
        return lines;
    }

    // The raw store as text, key by key, to catch a change in what is written even where the
    // models read it as the same state.
    static std::map<std::string, std::string> Settings() {
        std::map<std::string, std::string> settings;
        for (const std::string& key : StoredSettings::Keys()) settings[key] = StoredText(key);
        return settings;
    }

    void ExpectRelaunchChangesNothing() {
        const auto state = State();
        // Quitting writes out what is still pending, such as mission counts, so the settings are
        // noted after it and the state before it.
        engine->Quit();
        const auto settings = Settings();
        Relaunch();
        // The state is asked for first: this builds the models, and anything they write while
        // loading then shows up in the settings compared next.
        EXPECT_EQ(State(), state);
        EXPECT_EQ(Settings(), settings);
    }

    // A launch without the server sends nothing in the place of each damage, the next launch with it reads the
    // server's copy, and that copy is what a new device gets back.
    void ExpectTheServersCopyOutlives(const std::vector<std::pair<std::string, StoredSettings::Value>>& damages) {
        LaunchWithServer();
        Play();
        // Time for the progress to reach the server. Without it there would be no copy to come
        // back further down.
        PlayWithServer(31);
        const auto played = State();
        std::map<std::string, std::string> copies;
        for (const auto& [key, damage] : damages) {
            copies[key] = StoredText(key);
            // Guards the test itself: if `Play` no longer wrote this key, comparing the copy later
            // would prove nothing.
            ASSERT_FALSE(copies[key].empty()) << key;
            StoredSettings::Set(key, damage);
        }

        LaunchOffline();
        // Called for its effect alone: it makes the models read the damaged values, which is what
        // logs them and could queue something for the server.
        State();
        for (const auto& [key, damage] : damages) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(log.Has(fmt::format(R"(The stored "{}" is damaged)", key)));
            // The closing quote and colon belong to the search, so that looking for
            // Divination_Gacha does not hit Divination_GachaTimes.
            EXPECT_THAT(StoredText("KEY_BUFFER"), testing::Not(testing::HasSubstr(key + "\":")));
        }

        LaunchWithServer();
        EXPECT_EQ(State(), played);
        for (const auto& [key, damage] : damages) EXPECT_EQ(StoredText(key), copies[key]) << key;
        // Gives anything wrongly queued the time to reach the server, where the launch from an
        // emptied store below would bring it to light.
        PlayWithServer(31);

        // With the store empty, all that the next launch shows must have come from the server.
        StoredSettings::DeleteAll();
        LaunchWithServer();
        EXPECT_EQ(State(), played);
        for (const auto& [key, damage] : damages) EXPECT_EQ(StoredText(key), copies[key]) << key;

        // Found in a launch that reaches the server, the damage costs nothing even in that run.
        for (const auto& [key, damage] : damages) StoredSettings::Set(key, damage);
        LaunchWithServer();
        EXPECT_EQ(State(), played);
    }

    // Relaunches first and damages second: the fresh run has not built its models yet, so `State`
    // makes them read the text. The text must survive word for word under the _DAMAGED key, and
    // the log must name that key.
    void StartWithDamaged(const std::string& key, const std::string& text) {
        Relaunch();
        StoredSettings::SetString(key, text);
        State();
        EXPECT_EQ(StoredText(key + "_DAMAGED"), text);
        EXPECT_TRUE(log.Has(key + "_DAMAGED"));
    }
};

TEST_F(Save, AFreshOneSurvivesARelaunch) {
    ExpectRelaunchChangesNothing();
}

TEST_F(Save, AWellPlayedOneSurvivesARelaunch) {
    Play();
    ExpectRelaunchChangesNothing();
}

// Values that parse, but that the game never writes: each is damaged as an unreadable one is.
TEST_F(Save, AValueThatTheGameCouldNotHaveWrittenReadsAsTheServersCopy) {
    // Each value breaks one rule of its key. "1,1,1;2,0,1" employs cat 1 in two jobs, "99,0" is a
    // level past the hat's last, s1 cannot be read while it is locked, and [3,1,3] claims three
    // chests redeemed with one section unlocked.
    const std::vector<std::pair<std::string, StoredSettings::Value>> damages{
        {"Velvaro_Money", -7},
        {"Velvaro_NewbieProgress", -7},
        {"Velvaro_BillSkip", 2},
        {"Velvaro_StoreName", ""},
        {"CatData", "1,Bo"},
        {"UNIQUE_CAT_BODY_KEY", "black;black"},
        // A customer that the tables do not know.
        {"UNIQUE_CUSTOMER_KEY", "postman;stranger"},
        {"JobData", "1,1,1;2,0,1"},
        {"CL_hat", "99,0"},
        {"CL_DRESS_UP", 99},
        // A second oven in use.
        {"FA_oven1", "1_1_0"},
        {"FA_bar1", "1_1"},
        {"OM_toast", 4},
        {"OM_NEW", R"(["toast","toast","cake"])"},
        {"StarRating_Index", -7},
        {"Divination_Gacha", "-3,2"},
        {"Divination_GachaTimes", R"({"Cat":99,"Dog":1})"},
        {"Divination_DailyGachaTimestamp", "-5"},
        {"COLLECTIONED_STORIES_RECORD_STATUS", R"({"s1":{"Locked":true,"Read":true}})"},
        {"COLLECTIONED_STORIES_RECORD_PROGRESS", R"({"c1":[3,1,3]})"},
    };
    ExpectTheServersCopyOutlives(damages);
    // Which of two ovens in use is the damaged one cannot be told.
    EXPECT_TRUE(log.Has(R"(The stored "FA_oven0" is damaged)"));
    EXPECT_TRUE(log.Has("裝扮等級超過最大等級, 裝扮:hat, 等級:99"));
}

// The game writes each of these with something in it, and the stamps and tickets whole.
TEST_F(Save, AnEmptyTextOrAShortListWhereTheGameWritesMoreReadsAsTheServersCopy) {
    ExpectTheServersCopyOutlives({
        {"Divination_DailyGachaTimestamp", ""},
        {"UNIQUE_CUSTOMER_KEY", ""},
        {"UNIQUE_CAT_BODY_KEY", ""},
        // The employed cats stay employed.
        {"CatData", ""},
        {"FA_bar2", ""},
        {"Divination_Gacha", ""},
        {"Divination_GachaTimes", ""},
    });
    // `Play` employs a waiter and a chef, which are cats 1 and 2. The jobs still name them when
    // the list of cats is gone, and that is how the loss is noticed.
    EXPECT_TRUE(log.Has("The stored cats lack the employed cat 1"));
    EXPECT_TRUE(log.Has("The stored cats lack the employed cat 2"));
}

// While the piece in use of a type is damaged, the plainest stands in for it, but only until its copy is back: neither
// the server nor the device is left with two in use.
TEST_F(Save, ADamagedPieceInUseTakesItsUseBackFromWhatStoodInForIt) {
    // Returns the ids and not a count, so that the wrong oven in use fails as surely as two of
    // them.
    const auto ovensInUse = [] {
        std::vector<std::string> used;
        for (const FacilityData* oven : Data().FacilityInfo().FindAll("烤箱")) {
            if (oven->Used()) used.push_back(oven->Id());
        }
        return used;
    };
    LaunchWithServer();
    Data().FacilityInfo().BuyFacility("oven1");
    // Moves the use from oven0 to oven1, and the next line then damages the piece in use.
    Data().FacilityInfo().DidChangeSkin(*Data().FacilityInfo().Find("oven1"));
    PlayWithServer(31);
    StoredSettings::SetString("FA_oven1", "");

    LaunchOffline();
    EXPECT_THAT(ovensInUse(), ElementsAre("oven0"));
    // Lets the offline run store and queue whatever it would send, so that oven0's borrowed use
    // has its chance to leak.
    Seconds(31);
    LaunchWithServer();
    EXPECT_THAT(ovensInUse(), ElementsAre("oven1"));
    PlayWithServer(31);
    {
        // The block closes the statement and the database before the game is launched on the
        // server's records again.
        SQLite::Database records((folder.Path() / "server/records.db").string());
        SQLite::Statement ovens(records, "SELECT key, value FROM progress WHERE key LIKE '2FA_oven%' ORDER BY key");
        std::vector<std::string> held;
        while (ovens.executeStep())
            held.push_back(ovens.getColumn(0).getString() + "=" + ovens.getColumn(1).getString());
        // The middle number is the use: oven0 is owned but idle, oven1 is owned and in use.
        EXPECT_THAT(held, ElementsAre("2FA_oven0=1_0_0", "2FA_oven1=1_1_0"));
    }

    // A device with an empty store must reach the same answer from the server's records alone.
    StoredSettings::DeleteAll();
    LaunchWithServer();
    EXPECT_THAT(ovensInUse(), ElementsAre("oven1"));
    EXPECT_TRUE(log.Has(R"(The stored "FA_oven1" is damaged)"));
}

TEST_F(Save, NoTextStopsTheGameFromStarting) {
    for (const char* key :
         {"CatData", "JobData", "Divination_Gacha", "Divination_GachaTimes", "Divination_DailyGachaTimestamp",
          "COLLECTIONED_STORIES_RECORD_STATUS", "COLLECTIONED_STORIES_RECORD_PROGRESS", "OM_NEW",
          "GuideMission_History", "MERGE_MATERIAL", "CL_hat", "FA_bar1"}) {
        // In turn: a byte that no UTF-8 text contains, valid JSON that is no object, a list of the
        // wrong shape, known ids with values of the wrong type, and numbers too large for an int.
        for (const char* text :
             {"\xff{", "null", R"([{"a":[]},7])", R"({"s1":[],"c1":[1,"2",3],"Cat":-1})", "1e99,99999999999;x"}) {
            SCOPED_TRACE(fmt::format("{} = {}", key, text));
            // Each of the 60 pairs meets an otherwise empty store, so nothing set aside in an
            // earlier round can mix with it.
            StoredSettings::DeleteAll();
            StartWithDamaged(key, text);
        }
    }
}

TEST_F(Save, WhatCanBeReadOfDamagedTextsIsKept) {
    StartWithDamaged(
        "CatData",
        "x,Lost;2,Bo,Cat_0002,gone,suit,,,,broken,Checkout_Revenue_0.05;2,Twin,Cat_0001,,,,,,;3,Odd,Cat_9999");
    Data().CatData().SaveCats();
    // "x" is no serial, so Lost is dropped, and Twin goes because serial 2 is taken. Bo loses the
    // unknown clothing and the broken buff but keeps the rest. Odd's unknown body becomes Cat_0001
    // and its missing fields are written empty.
    EXPECT_EQ(StoredText("CatData"), "2,Bo,Cat_0002,,suit,,,,Checkout_Revenue_0.05;3,Odd,Cat_0001,,,,,,");

    StartWithDamaged("JobData", "1,7,2,x;2,?,2,3;9,0,5;3,0");
    const auto& jobs = Data().JobData().GetAllJobs();
    // Level 7 comes down to 1 and x is skipped. In the next job "?" reads as level 0, and cat 2,
    // already employed by the first, is left out.
    EXPECT_THAT(std::tie(jobs[0].Level, jobs[0].Cats), testing::FieldsAre(1, ElementsAre(2)));
    EXPECT_THAT(std::tie(jobs[1].Level, jobs[1].Cats), testing::FieldsAre(0, ElementsAre(3)));

    // The first key holds a comma, a brace and an escaped quote, which must not throw the reader
    // off. Clean has no number and the last key is cut short, yet the counts around them are
    // found.
    StartWithDamaged("GuideMission_History", R"({"x,}\"[":1,"Order":12,"Clean":x,"Checkout":3,"Rese)");
    EXPECT_EQ(TimesDone(GuideMissionActionType::Order), 12);
    EXPECT_EQ(TimesDone(GuideMissionActionType::Checkout), 3);

    Data().StoryData().UnlockSection("s1");
    StartWithDamaged("COLLECTIONED_STORIES_RECORD_PROGRESS", R"({"c1":[0,)");
    // Counted anew from the sections: no chest redeemed, and s1 unlocked out of three.
    EXPECT_EQ(Data().StoryData().CollectionProgresses().at("c1"), (StoryChapterProgress{0, 1, 3}));

    StartWithDamaged("MERGE_MATERIAL", "4;?;6");
    // The unreadable count becomes 0 in its place, so the 6 does not slide to another material.
    EXPECT_THAT(MergeStore::GetMaterials(), ElementsAre(4, 0, 6));

    StartWithDamaged("Divination_Gacha", "-3,2");
    // Each half is judged alone: the negative tickets become 0 while the two watched ads stay.
    EXPECT_EQ(std::pair(Data().GachaData().GachaTickets(), Data().GachaData().WatchedADTimes()), std::pair(0, 2));
    // A fresh store: what stands in for a value held back is no second damage.
    StoredSettings::DeleteAll();
    StartWithDamaged("Divination_Gacha", "7");
    EXPECT_EQ(std::pair(Data().GachaData().GachaTickets(), Data().GachaData().WatchedADTimes()), std::pair(7, 0));
    EXPECT_EQ(StoredText("Divination_Gacha"), "7,0");

    // Nothing of it is known: the list is as before anything was met, and no empty text is left to read as damage.
    StartWithDamaged("UNIQUE_CUSTOMER_KEY", "stranger");
    EXPECT_THAT(Data().CatData().UniqueCustomers().Ids(), testing::IsEmpty());
    EXPECT_FALSE(StoredSettings::HasKey("UNIQUE_CUSTOMER_KEY"));
}

// As an edited or restored store, or a disk that gave out, leaves the balance.
TEST_F(Save, ABalanceReadsAsTheWholeNumberItHoldsAndAsNothingOtherwise) {
    using Stored = std::variant<int64_t, double, std::string>;
    // A balance of 0 marks the cases that count as damaged. The last one is 2^24 + 1, the first
    // whole number that a float cannot hold: read through a float it would come out one lower.
    const std::tuple<const char*, Stored, int> cases[] = {
        {"text", "3000", 3000},
        {"text of a real", " 3000.0", 3000},
        {"real", 3000.0, 3000},
        {"garbage", "3k", 0},
        {"real with a fraction", 3000.5, 0},
        {"huge", int64_t{9'000'000'000'000}, 0},
        {"huge text", "1e12", 0},
        {"negative", int64_t{-5}, 0},
        {"cut short", "", 0},
        {"real finer than a float", 16'777'217.0, 16'777'217},
    };
    for (const auto& [kind, value, coins] : cases) {
        SCOPED_TRACE(kind);
        StoredSettings::DeleteAll();
        // The game must be down while the row is written behind its back, and the block below
        // closes the second connection before the relaunch.
        engine->Quit();
        {
            SQLite::Database database((folder.Path() / "settings.db").string(), SQLite::OPEN_READWRITE);
            SQLite::Statement write(database, "INSERT INTO settings VALUES ('Velvaro_Money', ?)");
            // Binds the type that the variant holds, so the value is handed over as an integer, a
            // real or text.
            std::visit([&](const auto& held) { write.bind(1, held); }, value);
            write.exec();
        }
        Relaunch();
        // Read before `Coins`, which makes the game look at the balance and put a damaged one
        // aside.
        const std::string stored = StoredText("Velvaro_Money");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(StoredSettings::HasKey("Velvaro_Money_DAMAGED"), coins == 0);
        if (coins != 0) continue;
        EXPECT_EQ(StoredText("Velvaro_Money_DAMAGED"), stored);
        EXPECT_TRUE(log.Has(R"(The stored "Velvaro_Money" is damaged)"));
    }
}

TEST_F(Save, ACatFoundInTwoJobsLeavesTheSecondAsIfNeverUnlocked) {
    // The state to reach: one job with cat 2 and the second never unlocked. The damaged text then
    // gives the second job level 1 and the same cat, and losing the cat must cost it that level
    // too.
    StoredSettings::SetString("JobData", "1,0,2");
    const auto reached = State();
    EXPECT_TRUE(log.Has("The stored cats lack the employed cat 2"));
    StartWithDamaged("JobData", "1,0,2;2,1,2");
    EXPECT_EQ(State(), reached);
}

TEST_F(Save, AnIndexOutsideItsTableIsBroughtBackIn) {
    // Both fit an int, so they are refused for their range and not as unreadable numbers.
    for (const int index : {-5, 2'000'000'000}) {
        StoredSettings::DeleteAll();
        Relaunch();
        const auto keys = {"StarRating_Index", "GuideMission_Index", "GuideMission_CompleteIndex", "CL_DRESS_UP",
                           "OM_toast"};
        for (const std::string key : keys) StoredSettings::SetInt(key, index);
        State();
        for (const std::string key : keys) {
            EXPECT_EQ(StoredText(key + "_DAMAGED"), std::to_string(index)) << key;
            EXPECT_TRUE(log.Has(fmt::format(R"(The stored "{}" is damaged)", key))) << key;
        }
        // Too low ends at the first row, too high at the last one.
        EXPECT_EQ(Data().StarRatingData().Detail().Name, index < 0 ? "One" : "Three");
        EXPECT_EQ(Data().GuideMissionData().Detail().Index(), index < 0 ? 1 : 7);
    }
}

TEST_F(Save, ADamagedCompletionNeitherPaysNorShutsAFeature) {
    // Mission 3 is current. Taken at its word, 4 would count it as completed already, and -5 would
    // make the earlier MealDeliver mission look undone.
    for (const int completed : {-5, 4}) {
        Relaunch();
        StoredSettings::SetInt("GuideMission_Index", 3);
        StoredSettings::SetInt("GuideMission_CompleteIndex", completed);
        EXPECT_FALSE(Data().GuideMissionData().TryMissionCompleted());
        EXPECT_TRUE(Data().GuideMissionData().IsMissionFirstCompleted(GuideMissionActionType::MealDeliver));
        EXPECT_TRUE(log.Has("GuideMission_CompleteIndex_DAMAGED"));
    }
}

TEST_F(Save, AnEmployedCatThatWasLostIsReplacedAndItsSerialNotReused) {
    StoredSettings::SetString("JobData", "1,0,4");
    ASSERT_TRUE(Data().JobData().GetJobCats().at(0).second.at(0));
    EXPECT_TRUE(log.Has("employed cat 4"));
    // The replacement keeps serial 4, so the next new cat must be 5. A second cat 4 would be
    // mistaken for the employed one.
    EXPECT_EQ(Data().CatData().GetNewCat("Cat").Serial(), 5);
}

using ShippedTables = StorageTest;

TEST_F(ShippedTables, BuildEveryModel) {
    // Building the instance builds the models from their tables, so a table that one of them
    // rejects ends up here as an exception.
    EXPECT_NO_THROW(DataModal::Instance());
}

}  // namespace
}  // namespace velvaro
