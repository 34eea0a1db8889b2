/*
 * Follows stories from a guest's bubble through the reader to the chapter list and its chests,
 * checking red dots, progress, rewards and layout. WithSections unlocks a number of sections,
 * which decides how many chests are within reach, and Chests reads each chest's state from its
 * animation. Some tests then alter the loaded story data, either to break a reference or to give a
 * series more chapters than it has. Relaunches check that dots and coins rest on stored state and
 * not on a finished animation.
 */
#include "cafe/GameManager.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "engine/core/Random.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "screens/story/StoryChapterListCell.h"
#include "screens/story/StoryCharpterListView.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

constexpr const char* kDot = "StoryButton/RedDot";
constexpr const char* kChapterDot = "Chapter_1/RedDot";

// The first sections of the first chapter, whose chests stand at 2, 4 and 6.
Save WithSections(int count, const Save& save = Saves::AllFeaturesOpen()) {
    // A count of 3 unlocks Section_101 to Section_103, and 0 unlocks none. The pattern holds for
    // one digit: a tenth would be called Section_1010.
    return save.With([count](DataModal& data) {
        for (int i = 1; i <= count; ++i) data.StoryData().UnlockSection(fmt::format("Section_10{}", i));
    });
}

// The names end in 01 for a chest out of reach, 02 for one that can be redeemed and 03 for one
// already redeemed.
std::vector<std::string> Chests(Player& player) {
    std::vector<std::string> looks;
    for (const auto* chest : player.Find("Chests")->GetAllInChildren<SkeletonPlayer>())
        looks.push_back(chest->CurrentAnimationName());
    return looks;
}

TEST(Stories, AGuestsBubbleLeadsToTheReaderTheChapterAndAChest) {
    Player player{WithSections(1, Saves::FullCafe())};
    // Visiting the chapter first clears the dot for the section from the save, so a dot seen later
    // must come from the guest's section.
    player.Tap("StoryButton").Tap("Chapter_1").Back().Wait(.5).Back().Wait(.5).Tap("場景").Tap("LobbyArea");
    ASSERT_FALSE(player.Find(kDot));
    // Fixes the random draws, so that the bubble doesn't depend on luck.
    Random::Rig(0);
    GameManager::Instance()->CustomerPartyQueueManager->EDITOR_ForceAddCustomers(TableService::Two);
    player.Until([&] { return player.CanTap("StoryBubble"); }, 300);
    player.TapAt(*player.TapPoint("StoryBubble")).Until("截稿日", 5).Tap("SkipButton").Tap("點一下繼續", 10).Wait(3);
    EXPECT_TRUE(player.Find(kDot));

    player.Tap("StoryButton");
    // One section from the save and one from the guest make 2 of 6, just enough for the first
    // chest.
    EXPECT_TRUE(player.Sees("2/6") && player.Find(kChapterDot));
    EXPECT_FALSE(player.Find("Chapter_2/RedDot") || player.Find("MoneyButton"));
    player.Tap("Chapter_1");
    EXPECT_TRUE(player.Sees("進度：2/6") && player.Find("MoneyButton"));
    EXPECT_THAT(Chests(player), ElementsAre("gift_B_02", "gift_R_01", "gift_B_01"));
    player.Tap("Chest_11/ChestButton").Until("800", 5).Tap("點一下繼續", 10).Wait(3);
    EXPECT_THAT(Chests(player), ElementsAre("gift_B_03", "gift_R_01", "gift_B_01"));

    player.Tap("CloseButton");
    EXPECT_FALSE(player.Find(kChapterDot) || player.Find("MoneyButton"));
    player.Tap("CloseButton");
    EXPECT_TRUE(player.Find("MoneyButton"));
    EXPECT_FALSE(player.Find(kDot) || player.Relaunch().Find(kDot));
}

TEST(Stories, OnlyACollectedSectionOpensAndItPaysNoSecondTime) {
    Player player{WithSections(2)};
    player.Tap("StoryButton").Tap("Chapter_1").TapAt(player.CenterOf("Section_103")).Wait(1);
    // Section_103 is the first one past the two unlocked, so a tap on its place must open nothing.
    EXPECT_FALSE(player.Find("BriselLayer") || player.Sees("教練的祕密") || player.Find("Section_103/RedDot"));
    player.Tap("Section_101").Tap("SkipButton").Wait(1);
    EXPECT_FALSE(player.Find("Section_101/RedDot"));
    EXPECT_TRUE(player.Find("Section_102/RedDot"));
    // The save had unlocked Section_101 already, so its first reading from this list brings no
    // coins.
    EXPECT_EQ(player.Coins(), 0);

    player.Back().Wait(.5);
    EXPECT_TRUE(player.Find(kChapterDot)) << "a chest is still waiting";
    EXPECT_TRUE(player.Back().Wait(.5).Find(kDot));
}

TEST(Stories, OneTapRedeemsEveryReachedChestEvenIfThePlayerQuits) {
    Player player{WithSections(6)};
    // The tap is on the middle chest, yet the first one pays its 800 at once. The 3000 of the
    // third shows up after the relaunch, although the presentations were cut short.
    player.Tap("StoryButton").Tap("Chapter_1").Tap("Chest_12/ChestButton");
    EXPECT_EQ(player.Coins(), 800);
    EXPECT_EQ(player.Relaunch().Coins(), 3800);

    // Everything is redeemed by now, so another tap changes neither the looks nor the coins.
    player.Tap("StoryButton").Tap("Chapter_1").Tap("Chest_13/ChestButton").Wait(3);
    EXPECT_THAT(Chests(player), ElementsAre("gift_B_03", "gift_R_03", "gift_B_03"));
    EXPECT_EQ(player.Coins(), 3800);
}

TEST(Stories, AChestsTipShowsItsContentsForTwoSecondsFromTheLastTap) {
    Player player{WithSections(0), {1400, 700}};
    player.Tap("StoryButton").Tap("Chapter_1").Tap("Chest_11/RewardIcon");
    EXPECT_TRUE(player.Sees("800"));
    EXPECT_FALSE(player.Sees("x1"));
    // The second tap comes one second after the first. Another second later the first tip's time
    // would be over, but the new tip still stands, and goes after one more.
    player.Wait(1).Tap("Chest_12/RewardIcon").Wait(1);
    EXPECT_EQ(std::ranges::count(player.Texts(), "x1"), 3);
    EXPECT_FALSE(player.Sees("800"));
    EXPECT_NEAR(player.CenterOf("AwardTip").x, player.CenterOf("Chest_12/RewardIcon").x, 1);
    EXPECT_FALSE(player.Wait(1).Find("AwardTip"));
}

TEST(Stories, BrokenContentIsLoggedAndPassedOver) {
    Player player{WithSections(6)};
    const StoryData& stories = player.Data().StoryData();
    // The second of the three chest ids now points nowhere, so two chests are left on the page.
    stories.ChapterDataObjects().at("Chapter_1")->ChestIDList[1] = "NoChest";
    // Without a valid reward this chest has no tip and pays nothing, but still counts as redeemed.
    // The 3000 coins expected below come from Chest_13 alone.
    const_cast<StoryRewardSOData&>(stories.ChestDataObjects().at("Chest_11")).RewardId = "NoReward";
    player.Tap("StoryButton").Tap("Chapter_1").Tap("Chest_11/RewardIcon");
    EXPECT_FALSE(player.Find("AwardTip"));
    player.Tap("Chest_11/ChestButton");
    EXPECT_THAT(Chests(player), ElementsAre("gift_B_03", "gift_B_03"));
    EXPECT_EQ(player.Coins(), 3000);
    EXPECT_TRUE(player.log.Has("NoChest") && player.log.Has("NoReward"));
}

TEST(Stories, ASeriesGrowsByARowForEveryTwoChapters) {
    Player player{WithSections(0)};
    auto& list = player.Tap("StoryButton").Find("SeriesList")->Require<StoryCharpterListView>();
    std::vector series{player.Data().StoryData().List().at(0)};
    // These counts need 1, 2, 2 and 3 rows. An odd count leaves the last row half filled, and 4
    // must not start a new one.
    for (const int chapters : {1, 3, 4, 5}) {
        series[0].Chapters.resize(chapters, StoryChapter(series[0].Chapters[0]));
        list.SetData(series);
        const Node& page = *player.Frames(2).Find("Series_1");
        const auto cards = page.GetAllInChildren<StoryChapterListCell>();
        ASSERT_EQ(Count(cards), chapters);
        // If the page grew by too little or too much, the last card's lower edge would not lie 18
        // above the page's.
        EXPECT_NEAR(cards.back()->GetNode().WorldRect().min.y - page.WorldRect().min.y, 18, 1) << chapters;
    }
}

}  // namespace

}  // namespace velvaro
