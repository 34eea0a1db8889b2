/*
 * Checks the star rating screen: its tutorial, its pages of levels, the ways it leads to other
 * screens, and the rise to a new level. Expected names, thresholds and star counts are read from
 * the game's own StarRatingData where possible, so the paging test follows the table. The helpers
 * read the open layers and the shown values, while the saves put a cafe just below the step that a
 * test wants to see. The last two tests let a purchase, a recruit or a recipe raise the level, and
 * relaunch to see that it was kept.
 */
#include "data/merge/MergeStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/rating/StarRatingLayer.h"
#include "support/app/Player.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists every layer on the stack by name. Matching the whole list also proves that no other screen
// was left open beneath.
std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    for (const Node* layer : PushScene::Instance()->Layers()) names.push_back(layer->Name());
    return names;
}

// The text includes its colour markup, as in "<color=#f21f1f>5</color>/20" for a total of 5 and a
// goal of 20.
std::string FacilityTotal(Player& player) {
    return player.Find("Facility/Total")->Require<Text>().GetText();
}

// Counts the images below Stage that carry the lit sprite; other images there don't matter.
int LitStars(Player& player) {
    return static_cast<int>(std::ranges::count(player.Find("Stage")->GetAllInChildren<Image>(),
                                               Sprite::Find("ui_star_lit"), &Image::GetSprite));
}

TEST(StarRating, TheTutorialHoldsTheScreenAndRepeatsUntilItHasEnded) {
    Player player{Saves::AfterTutorial().AtMission(13)};
    // The back key comes in the middle of the tutorial and must neither close the screen nor free
    // its buttons.
    player.Tap("StarRatingButton").Until(player.Data().ProfileData().StoreName() + "的星級").Back().Wait(.5);
    EXPECT_THAT(OpenScreens(), ElementsAre("StarRatingLayer"));
    EXPECT_FALSE(player.CanTap("RaiseFacility"));

    // The first run was broken off, so the old man's lines start again. Once they are read to the
    // end, the tutorial counts as done, exactly once.
    player.Relaunch().Tap("StarRatingButton").Until("老爺爺");
    player.ReadOn();
    EXPECT_FALSE(StarRatingLayer::IsFirstTime());
    EXPECT_EQ(
        player.Data().GuideMissionData().Histories().GetActionDidTimes(GuideMissionActionType::FinishStarLevelTutorial),
        1);
    player.Tap("CloseButton");
    EXPECT_THAT(OpenScreens(), IsEmpty());
    EXPECT_FALSE(player.Relaunch().Tap("StarRatingButton").Wait(1).Sees("老爺爺"));
}

TEST(StarRating, TheCurrentLevelShowsTheNextThresholdsAndOthersTheirOwn) {
    Player player{Saves::AllFeaturesOpen()};
    const auto& levels = player.Data().StarRatingData().List();
    // The shown level and the level whose threshold is printed are passed apart, because they
    // differ on the current level's page.
    const auto expect = [&](int shown, const char* heading, int goal, const char* colour) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(player.Sees(levels[shown].Name) && player.Sees(heading));
        EXPECT_EQ(LitStars(player), levels[shown].Level);
        EXPECT_EQ(player.Find("Logo")->Require<Image>().GetSprite()->name, levels[shown].Id);
        EXPECT_EQ(FacilityTotal(player), fmt::format("<color={}>{}</color>/{}", colour,
                                                     player.Data().StarRatingData().FacilityTotalEvaluation(),
                                                     levels[goal].FacilityEvaluation));
    };
    player.Tap("StarRatingButton");
    // The cafe stands at index 0, so its page prints the threshold of index 1 under the heading
    // for the next level. Every later page prints its own.
    expect(0, "下一級條件", 1, "#f21f1f");
    EXPECT_FALSE(player.Find("PrevButton"));
    for (int i = 1; i < Count(levels); ++i) {
        player.Tap("NextLevelButton");
        expect(i, "本級條件", i, "#f21f1f");
    }
    EXPECT_FALSE(player.Find("NextLevelButton"));
    player.Tap("PrevButton");
    // One step back from the last page, index size - 1, is index size - 2.
    EXPECT_TRUE(player.Sees(levels[levels.size() - 2].Name));
}

TEST(StarRating, AtTheTopThereIsNoNextLevel) {
    // At index 14 no further level can be announced, so even the current page has the heading for
    // its own conditions.
    Player player{Saves::AllFeaturesOpen().WithInt(std::string(StarRatingData::INDEX_SAVE_NAME), 14)};
    player.Tap("StarRatingButton");
    EXPECT_TRUE(player.Sees("傳奇貓咖Ⅲ") && player.Sees("本級條件"));
    // Fourteen steps back lead from index 14 to index 0, a level long passed, whose total has the
    // other colour.
    for (int i = 0; i < 14; ++i) player.Tap("PrevButton");
    EXPECT_THAT(FacilityTotal(player), testing::StartsWith("<color=#318f2d>"));
}

TEST(StarRating, TheButtonsLeadWhereTheySay) {
    Player player{Saves::AllFeaturesOpen()};
    // Each road is the taps on the rating screen and the screen they end at. Food takes two taps,
    // since RaiseFood first opens a guide with two choices.
    const std::pair<std::vector<const char*>, const char*> roads[]{{{"RaiseFacility"}, "FacilityLayer"},
                                                                   {{"RaiseService"}, "JobEmployeeLayer"},
                                                                   {{"RaiseFood", "GoToResearch"}, "ResearchLayer"},
                                                                   {{"RaiseFood", "GoToMenu"}, "OrderMenuLayer"}};
    for (const auto& [taps, screen] : roads) {
        player.Tap("StarRatingButton");
        for (const char* tap : taps) player.Tap(tap);
        // The target must stand alone: the rating screen closes on the way, so one back press
        // returns to the cafe.
        EXPECT_THAT(OpenScreens(), ElementsAre(screen));
        player.Wait(.5).Back().Wait(.5);
    }

    // Back closes the guide alone and leaves the rating screen, as the guide's own close button
    // does.
    player.Tap("StarRatingButton").Tap("RaiseFood").Back().Wait(.5);
    EXPECT_FALSE(player.Find("FoodGuide"));
    player.Tap("RaiseFood").Tap("FoodGuide/CloseButton");
    EXPECT_THAT(OpenScreens(), ElementsAre("StarRatingLayer"));
    player.Back().Wait(.5);
    EXPECT_THAT(OpenScreens(), IsEmpty());
}

TEST(StarRating, APurchaseRaisesTheLevelWithItsPresentation) {
    // Staff and recipes are already sufficient for the second level, which leaves the facility
    // total for the purchase to raise.
    Player player{Saves::AllFeaturesOpen()
                      .WithStaff({JobType::Cashier, JobType::Chef, JobType::Bartender})
                      .With([](DataModal& data) {
                          for (OrderMenuDetailData* recipe : data.OrderMenuData().List())
                              data.OrderMenuData().NewRecipe(*recipe, false);
                      })
                      .WithCoins(400)};
    player.Tap("StarRatingButton");
    ASSERT_TRUE(player.Sees("巷口小店Ⅰ"));
    player.Tap("RaiseFacility").Tap("大廳").Tap("L_twotable2_001").Tap("BuyButton").Until("巷口小店Ⅱ", 10);
    player.Tap("點一下繼續", 10).Wait(3);
    player.Relaunch().Tap("StarRatingButton");
    EXPECT_TRUE(player.Sees("巷口小店Ⅱ") && player.Sees("下一級條件"));
    EXPECT_EQ(LitStars(player), 2);
}

// A cafe that lacks only the service or the food of the next level, and earns it on the jobs or the research screen.
TEST(StarRating, ALevelThatARecruitOrARecipeEarnsComesEvenIfTheGameQuitsDuringItsPresentation) {
    // Both roads share the facility and one recipe, and each adds all but one of the things still
    // needed.
    const Save base =
        Saves::AllFeaturesOpen().WithFacilities({"L_twotable2_001"}).WithCoins(300).With([](DataModal& data) {
            data.OrderMenuData().NewRecipeById("Food_0002", false);
        });
    // The first road has two recipes but no cashier, and spends its 300 coins on recruiting one.
    // The second has the cashier and one recipe, and researches the other with its materials.
    const struct {
        Save save;
        std::vector<std::string> taps;
    } roads[] = {
        {base.WithStaff({JobType::Chef}).With([](DataModal& data) {
             data.OrderMenuData().NewRecipeById("Food_0003", false);
         }),
         {"EmployeeButton", "收銀員", "300 解鎖", "確認"}},
        {base.WithStaff({JobType::Chef, JobType::Cashier}).WithString(std::string(MergeStore::KEY_MATERIALS), "1;1;1"),
         {"ResearchButton", "StartResearchButton"}},
    };
    for (const auto& [save, taps] : roads) {
        Player player{save};
        for (const std::string& tap : taps) player.Tap(tap);
        player.Until("點一下繼續", 10);
        // The presentation is waiting for a tap and the index is still 0, so the relaunch really
        // does interrupt it. Finding 1 afterwards shows that the level isn't lost with the
        // presentation.
        ASSERT_EQ(player.Data().StarRatingData().Index(), 0) << taps.front();
        EXPECT_EQ(player.Relaunch().Data().StarRatingData().Index(), 1) << taps.front();
    }
}

}  // namespace

}  // namespace velvaro
