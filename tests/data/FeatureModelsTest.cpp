// Divination, stories, reviews and the merge materials.
#include "data/merge/MergeStore.h"
#include "engine/core/Strings.h"
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using Divination = DataTest;
using Stories = DataTest;
using Guests = DataTest;
using Materials = DataTest;

// In seconds, the unit that `ShiftCalendar` is given below.
constexpr double kHour = 3600;

TEST_F(Divination, DrawsGrowDearerUntilTheDaysAreUsedUp) {
    GachaData& gacha = Data().GachaData();
    int announced = 0, cost = 0;
    gacha.OnGachaTicketChange.Connect(&watcher, [&] { ++announced; });
    gacha.AddGachaTickets(10);
    gacha.AddWathcADTimes();
    std::vector<int> costs;
    // The refusal at the end is part of the test: it leaves INT_MAX in `cost`. The counter of
    // announcements stays at 1, as adding tickets announces a change and paying for a draw does
    // not.
    while (gacha.TryGetGachaCost("Cat", cost)) {
        EXPECT_EQ(gacha.IsFreeGacha(), costs.empty());
        costs.push_back(cost);
        gacha.GachaCost("Cat", cost);
    }
    // A kind without a draw of its own takes nothing: 10 tickets less 0, 1 and 2 leave the 7 found
    // in the store.
    gacha.GachaCost("Staff", 5);
    EXPECT_THAT(costs, ElementsAre(0, 1, 2));
    EXPECT_EQ(std::pair(cost, announced), std::pair(INT_MAX, 1));
    EXPECT_EQ(StoredText("Divination_Gacha"), "7,1");
    EXPECT_EQ(StoredText("Divination_GachaTimes"), R"({"Cat":3,"Clothing":0})");
    EXPECT_EQ(StoredText("Divination_DailyGachaTimestamp"), std::to_string(VirtualTime::kDefaultStart));
    // 7 more than INT_MAX would overflow, so the sum has to stop at the limit.
    gacha.AddGachaTickets(INT_MAX);
    EXPECT_EQ(gacha.GachaTickets(), INT_MAX);
}

TEST_F(Divination, ADayResetsOnceAtMidnightInTaiwan) {
    GachaData& gacha = Data().GachaData();
    EXPECT_EQ(gacha.ChangeDayCountdownTS(), std::chrono::hours(14));
    // The start is 10:00 in Taiwan. The first step ends one second before midnight and the second
    // right on it. The third reaches 23:00 of that day, and the last comes to 23:00 again, so that
    // only the date differs.
    const std::pair<double, bool> steps[] = {
        {14 * kHour - 1, false}, {1, true}, {23 * kHour, false}, {365 * 24 * kHour, true}};
    for (const auto& [shift, resets] : steps) {
        // Uses up the free draw and an ad before each step, as a reset can only be seen where
        // there is something to reset.
        gacha.GachaCost("Cat", 0);
        gacha.AddWathcADTimes();
        time.ShiftCalendar(shift);
        EXPECT_EQ(gacha.CheckNewDay(), resets) << shift;
        EXPECT_EQ(gacha.IsTickFirst("Cat"), resets);
        EXPECT_EQ(gacha.WatchedADTimes() == 0, resets);
        // Asking again within the same day must not give the free draw out twice.
        EXPECT_FALSE(gacha.CheckNewDay());
    }
}

// The clock moves on from where the step before left it: 09:00 in Taiwan after the first, then back a day, a
// month and a year, to 00:10 the next day, and back across midnight to 23:50.
TEST_F(Divination, AClockSetBackToAnotherDayOpensThatDay) {
    GachaData& gacha = Data().GachaData();
    const std::pair<double, bool> steps[] = {
        {-kHour, false},          {-24 * kHour, true}, {-31 * 24 * kHour, true}, {-365 * 24 * kHour, true},
        {15 * kHour + 600, true}, {-1200, true},       {-kHour, false}};
    int cost = 0;
    // The draws are used up again in each round, so a free one after the shift can only come from
    // a new day. The last shift, from 23:50 to 22:50, stays within its day and gives none.
    for (const auto& [shift, resets] : steps) {
        while (gacha.TryGetGachaCost("Cat", cost)) gacha.GachaCost("Cat", cost);
        gacha.AddWathcADTimes();
        time.ShiftCalendar(shift);
        EXPECT_EQ(gacha.CheckNewDay(), resets) << shift;
        EXPECT_EQ(gacha.IsFreeGacha(), resets) << shift;
        EXPECT_EQ(gacha.WatchedADTimes() == 0, resets) << shift;
        EXPECT_FALSE(gacha.CheckNewDay()) << shift;
    }
}

TEST_F(Divination, DrawsByWeightAndGivesTheRemainderToTheLast) {
    // A draw that falls on a border belongs to the next reward: .24 is still the hat, .25 already
    // the suit.
    for (const auto& [draw, reward] : {std::pair{.24, "hat"}, {.25, "suit"}, {.6, "bell"}, {.99, "bell"}}) {
        Random::Rig(draw);
        EXPECT_EQ(Data().GachaData().GetReward("Clothing"), reward);
    }
    EXPECT_THROW(Data().GachaData().GetReward("Nothing"), ContentError);
}

TEST_F(Divination, TheRedDotWaitsForItsMission) {
    for (const int mission : {5, 6}) {
        Relaunch();
        StoredSettings::SetInt("GuideMission_Index", mission);
        Data().GachaData().RedDotNotify();
        // Indexing with [] reads a dot that was never announced as off, where `at` would throw.
        EXPECT_EQ(redDots[RedDotType::Gacha], mission == 6);
    }
}

TEST_F(Stories, ASectionOpensItsSuccessorAndWaitsToBeRead) {
    StoryData& story = Data().StoryData();
    const auto triggerable = [&] {
        std::string ids;
        for (const StorySection* section : story.TriggerableStories()) ids += section->SectionID;
        return ids;
    };
    // s3 depends on no other section, while s2 has to wait for s1.
    EXPECT_EQ(triggerable(), "s1s3");
    EXPECT_TRUE(story.ChapterDataObjects().at("c1")->Locked);
    EXPECT_THAT(story.SectionDataObjects().at("s1")->Conversations, ElementsAre("Once", "Twice"));

    EXPECT_TRUE(story.UnlockSection("s1"));
    // All three must be false: a section unlocks once, an unknown id is refused, and the chapter
    // opened with its first section.
    EXPECT_FALSE(story.UnlockSection("s1") || story.UnlockSection("nowhere") ||
                 story.ChapterDataObjects().at("c1")->Locked);
    EXPECT_EQ(triggerable(), "s2s3");
    EXPECT_TRUE(story.IsShowReadItTip("c1"));
    // s2 can be triggered but is still locked, so reading it changes nothing, as the stored status
    // below shows.
    for (const char* id : {"s1", "s2"}) story.ReadSectionStory(id);
    EXPECT_FALSE(story.IsShowReadItTip("c1"));
    EXPECT_EQ(
        StoredText("COLLECTIONED_STORIES_RECORD_STATUS"),
        R"({"s1":{"Locked":false,"Read":true},"s2":{"Locked":true,"Read":false},"s3":{"Locked":true,"Read":false}})");
}

TEST_F(Stories, ChestsOpenInTheOrderOfTheirPointsAndOnlyOnce) {
    StoryData& story = Data().StoryData();
    for (const char* id : {"s1", "s2", "s3"}) {
        story.UnlockSection(id);
        story.ReadSectionStory(id);
    }
    story.RedDotNotify();
    EXPECT_TRUE(redDots.at(RedDotType::Story));

    std::vector<std::string> rewards;
    // One call opens all the chests that the three unlocked sections have earned, in order.
    EXPECT_TRUE(story.TryRedeem("c1", rewards));
    EXPECT_THAT(rewards, ElementsAre("coins", "everything"));
    EXPECT_FALSE(story.TryRedeem("c1", rewards) || story.TryRedeem("c9", rewards));
    EXPECT_TRUE(log.Has("progress == null, chapterID: c9"));
    // Redeemed, unlocked and total, in that order.
    EXPECT_EQ(StoredText("COLLECTIONED_STORIES_RECORD_PROGRESS"), R"({"c1":[3,3,3]})");
    story.RedDotNotify();
    EXPECT_FALSE(redDots.at(RedDotType::Story));
}

TEST_F(Stories, AChestWaitsForItsSectionsAndStaysOpenAfterARelaunch) {
    std::vector<std::string> paid, rewards;
    for (const char* id : {"s1", "s2", "s3"}) {
        Data().StoryData().UnlockSection(id);
        // `rewards` is reused from round to round, so the call has to empty it: the second section
        // earns no chest, and the coins of the first must not be listed again.
        Data().StoryData().TryRedeem("c1", rewards);
        paid.push_back(Join(rewards, " "));
        Relaunch();
    }
    EXPECT_THAT(paid, ElementsAre("coins", "", "everything"));
}

TEST_F(Guests, HaveTheirOwnLinesAndReviews) {
    const CommentData& comments = Data().CommentData();
    // Each mission holds from its own number of tables up to the next one's.
    for (const auto& [tables, mission] : {std::pair{0, "first"}, {4, "second"}, {10, "third"}})
        EXPECT_EQ(comments.GetMissionByTableCount(tables).Id, mission);
    EXPECT_FALSE(comments.GetRandomCommentForCustomer("florist"));
    Random::Rig(.9);
    EXPECT_EQ(comments.GetRandomCommentForCustomer("postman")->Id, "fair");
    EXPECT_EQ(Data().ChatData().GetChatMessage("hello"), "Hello");
    Random::Rig(.9);
    // An empty id asks for a random line, which the rigged draw settles.
    EXPECT_EQ(Data().ChatData().GetChatMessage(""), "Tasty");
}

TEST_F(Materials, AreKeptAsThreeCounts) {
    StoredSettings::SetString("MERGE_MATERIAL", "5;3");
    // The short text reads as 5, 3 and 0. Taking 10 from the 3 stops at 0, and the result is the
    // number of the material, not what is left of it.
    EXPECT_EQ(MergeStore::AddMaterial("TEA", -10), 2);
    EXPECT_EQ(StoredText("MERGE_MATERIAL"), "5;0;0");
    Random::Rig(.9);
    // Materials 2 and 3 tie at 0 and the draw picks the third, which makes 5;0;2. The set of -1
    // then takes one from each, and the two calls after it change nothing.
    EXPECT_EQ(MergeStore::AddLeastMaterial(2), 3);
    MergeStore::AddMaterailSet(-1);
    MergeStore::AddMaterial(4, 1);
    EXPECT_EQ(MergeStore::AddMaterial("tea", 1), -1);
    EXPECT_EQ(StoredText("MERGE_MATERIAL"), "4;-1;1");
    EXPECT_TRUE(log.Has("materialId must be 1~3") && log.Has("cant match material: tea"));
}

TEST_F(Materials, ResearchTakesOneOfEach) {
    // Only the first three numbers count. The third is 0, so the research is refused, and one more
    // of material 3 completes the set and lights the dot.
    StoredSettings::SetString("MERGE_MATERIAL", "1;2;0;4;5");
    EXPECT_FALSE(MergeStore::ResearchFood());
    MergeStore::AddMaterial(3, 1);
    EXPECT_TRUE(redDots.at(RedDotType::Research));
    EXPECT_EQ(MergeStore::ResearchFood()->Level(), 1);
    EXPECT_EQ(StoredText("MERGE_MATERIAL"), "0;1;0");
    EXPECT_FALSE(redDots.at(RedDotType::Research));
}

TEST_F(Materials, FindsQueueUpWhileTheBoardHasRoomForThem) {
    // One stored empty cell, and one beyond the end of the list.
    StoredSettings::SetString("MERGE_FRAGMENT2", "00, ," + Join(std::vector<std::string>(40, "11"), ","));
    // The two finds take the two free cells even though they still wait in the queue, which is why
    // the third is refused.
    EXPECT_TRUE(MergeStore::AddFragment(2, 3) && MergeStore::AddFragment(1, 1));
    EXPECT_FALSE(MergeStore::AddFragment(3, 1));
    EXPECT_EQ(StoredText("MERGE_NEW"), "23,11");
}

}  // namespace
}  // namespace velvaro
