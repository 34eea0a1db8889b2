/*
 * Drives the app through a simulated Player and checks how a guide mission is shown, claimed and
 * followed to the place it asks for. A test picks a save at a given mission, taps nodes by name or
 * by visible text, and then reads the screen, the camera or the saved data. Progress comes from
 * reported actions or from a completed index in the save, and the card and its button are expected
 * to follow it. Several tests relaunch the player to prove that a claim holds after a quit, so
 * checks placed after a Relaunch depend on that order.
 */
#include "cafe/CameraManager.h"
#include "data/common/GameItemLoader.h"
#include "data/missions/FeatureTutorials.h"
#include "dialogue/BriselManager.h"
#include "engine/core/Build.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/missions/MissionManager.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using enum WithinMissionGuide;

// The result of Find is used unchecked, so call this only while the button is on screen. The tests
// expect "ani_02" for a mission in progress and "ani_01" for one that can be claimed.
std::string ButtonAnimation(Player& player) {
    return player.Find("MissionButton")->Require<SkeletonPlayer>().CurrentAnimationName();
}

TEST(Missions, TheCardAndTheButtonFollowAMissionFromOpenToClaimed) {
    Player player{Saves::AfterTutorial().AtMission(34)};
    // One short of the goal of 20, so the card shows 19/20 and cannot be claimed yet.
    for (int i = 0; i < 19; ++i) DidGuideMission(GuideMissionActionType::Checkout);
    player.Tap("MissionButton");
    EXPECT_EQ(ButtonAnimation(player), "ani_02");
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"19/20", "800\n1", "喵幣", "整組研發素材", "前往"}));

    // Three more make 22 reported checkouts, yet the card must stop at 20/20.
    for (int i = 0; i < 3; ++i) DidGuideMission(GuideMissionActionType::Checkout);
    EXPECT_EQ(ButtonAnimation(player), "ani_01");
    EXPECT_TRUE(player.Sees("20/20"));

    // The mission pays coins and a material set, presented one after the other, so the hint has to
    // be dismissed twice.
    player.Tap("領獎").Tap("點一下繼續", 10).Wait(3).Tap("點一下繼續", 10).Wait(3);
    EXPECT_EQ(player.Coins(), 800);
    EXPECT_EQ(ButtonAnimation(player), "ani_02");
    // The card was not reopened, so it must have moved on to the next mission by itself. Back then
    // closes it.
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"0/1", "1000\n2", "前往"}));
    EXPECT_FALSE(player.Back().Find("GuideMissionLayer"));
}

TEST(Missions, RewardsStillWaitingBehindAPresentationSurviveAQuit) {
    // The completed index equals the mission's own, which makes it claimable without doing its
    // task.
    Player player{Saves::AfterTutorial().AtMission(27).WithInt("GuideMission_CompleteIndex", 27)};
    const int tickets = player.Data().GachaData().GachaTickets();
    // Stops at the first presentation without dismissing it. The tickets are still unpaid there,
    // and that is the moment at which the game quits.
    player.Tap("MissionButton").Tap("領獎").Until("點一下繼續");
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets);
    // This relaunch also serves the two checks below. Exactly two tickets more than before shows
    // that the rest was paid, and paid once.
    EXPECT_EQ(player.Relaunch().Coins(), 600);
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets + 2);
    EXPECT_EQ(player.Data().GuideMissionData().Index(), 28);
}

TEST(Missions, TheLastClaimClosesTheCardAndTakesTheButtonAway) {
    Player player{Saves::AllFeaturesOpen().WithCoins(0).WithInt("GuideMission_CompleteIndex", 60)};
    // The position is taken before the claim because the button will be gone. The second tap lands
    // on the same spot and must not pay again: the total stays at 100,000.
    const Vec2 button = player.Tap("MissionButton").CenterOf("領獎");
    player.TapAt(button).TapAt(button).Wait(1);
    EXPECT_FALSE(player.Find("GuideMissionLayer"));
    EXPECT_FALSE(player.Find("MissionButton"));
    EXPECT_EQ(player.Relaunch().Coins(), 100'000);
    EXPECT_FALSE(player.Wait(1).Find("MissionButton"));
}

TEST(Missions, TheGoButtonOfEveryMissionLeadsToItsPlace) {
    // The two maps sort missions by how arrival is proven: by the camera's location or by an open
    // layer. A target in neither map must end at a facility's info panel.
    const std::map<WithinMissionGuide, FocusLocation> areas = {{Game_Lobby, FocusLocation::IndoorArea},
                                                               {Game_Kitchen, FocusLocation::Kitchen},
                                                               {Game_Outside, FocusLocation::OutsideArea}};
    const std::map<WithinMissionGuide, std::string> screens = {
        {UI_Job, "JobEmployeeLayer"},       {UI_Comment, "CustomerReviewLayer"},
        {UI_StarRating, "StarRatingLayer"}, {UI_FoodResearch, "ResearchLayer"},
        {UI_Storage, "MergeGameLayer"},     {UI_OrderMenu, "OrderMenuLayer"},
        {UI_Cat, "ClothesEmployeeLayer"},   {UI_Gacha, "GachaLayer"}};

    // Nothing has been cleaned or bought here, so no mission is complete yet.
    const Save start = Saves::Empty().With([](DataModal& data) { data.ProfileData().SetNewbie(false); });
    const Save taught = start.WithStaff({JobType::Waiter}).WithoutFeatureTutorials();
    // Held by value, because the temporary Player that supplies the list is destroyed at the end
    // of this statement.
    const std::vector<GuideMissionDetailData> missions = Player{start}.Data().GuideMissionData().List();

    for (const GuideMissionDetailData& mission : missions) {
        SCOPED_TRACE(mission.Describe());
        const auto type = mission.PreconditionsActionType();
        const bool teaches = FeatureTutorials::IsTutorial(type);
        // A new Player for each mission keeps layers and dialogs opened by one from hiding the
        // next. Missions that start a feature's tutorial need a save where it can still run; the
        // others use one where tutorials cannot get in the way.
        Player player{(teaches ? Saves::AfterTutorial() : taught).AtMission(mission.Index())};
        if (type == GuideMissionActionType::FinishDressUpTutorial) player.Data().CatData().GetGachaTutorialCat();
        // Starts from a location that is not among the expected ones, so arriving there proves
        // that the go button moved the camera.
        CameraManager::Instance()->MoveToLocation(FocusLocation::OutdoorArea, false);
        // A missing picture shows up either as no sprite or as the loader's error sprite, so both
        // are ruled out.
        for (const Image* icon : player.Tap("MissionButton").Find("RewardRows")->GetAllInChildren<Image>())
            EXPECT_THAT(icon->GetSprite(),
                        testing::Not(testing::AnyOf(nullptr, GameItemLoader::LoadErrorImageSprite())));
        EXPECT_FALSE(player.Tap("前往").Wait(1).Find("GuideMissionLayer"));
        if (teaches) {
            // A dialog that is already open is read to its end first, so that the one expected
            // after tapping the hand is a new one.
            if (BriselManager::Default().HasDialog()) player.ReadOn();
            player.TapAt(player.CenterOf("BriselHand")).Wait(2);
            EXPECT_TRUE(BriselManager::Default().HasDialog()) << "the feature's tutorial has not begun";
        }

        if (areas.contains(mission.Within())) {
            EXPECT_EQ(CameraManager::Instance()->NowLocation(), areas.at(mission.Within()));
        } else if (screens.contains(mission.Within())) {
            EXPECT_TRUE(player.Find(screens.at(mission.Within())));
        } else {
            const std::string& name = player.Data().FacilityInfo().Find(mission.UnlockedPreconditionsId())->Name();
            const Node* panel = player.Find("InfoPanel");
            // Guards the use of the pointer below. A failure here ends the whole test, so later
            // missions go unchecked.
            ASSERT_TRUE(panel);
            EXPECT_THAT(panel->GetAllInChildren<Text>(), testing::Contains(testing::Property(&Text::GetText, name)));
        }
    }
}

TEST(Missions, TheBackKeyAsksToQuitOnlyWhenNoGuideBlocksTheScreen) {
    for (const int mission : {29, 13}) {
        SCOPED_TRACE(mission);
        Player player{Saves::AfterTutorial().AtMission(mission)};
        EXPECT_FALSE(player.Tap("MissionButton").Tap("前往").Wait(1).Back().Find("QuitGameLayer"));
        // With a dialog up, it is enough that Back did not ask to quit. Otherwise the guide is
        // followed to its end: the first Back must leave the rating screen, and the next one may
        // ask to quit.
        if (BriselManager::Default().HasDialog()) continue;
        player.TapAt(player.CenterOf("BriselHand")).Wait(2).ReadOn().Wait(1).Back().Wait(1);
        EXPECT_FALSE(player.Find("StarRatingLayer"));
        EXPECT_TRUE(player.Back().Find("QuitGameLayer"));
    }
}

TEST(Missions, APurchaseThatTheCardLedToIsShownInItsArea) {
    Player player{Saves::AfterTutorial().WithCoins(5000).AtMission(14)};
    player.Tap("MissionButton").Tap("前往").Tap("BuyButton").Wait(1);
    EXPECT_EQ(CameraManager::Instance()->NowLocation(), FocusLocation::OutsideArea);
    // The purchase itself fulfils the mission, so the button turns claimable without a visit to
    // the card.
    EXPECT_EQ(ButtonAnimation(player), "ani_01");
}

TEST(Missions, TheWardrobeGuideOpensTheFirstCatOverAWorkingPicker) {
    Player player{Saves::AllFeaturesOpen()};
    // Calls the guide directly, without a mission or its card. Back must then uncover the picker,
    // where tapping the same cat opens the wardrobe again.
    MissionManager::MissionGuide(UI_Clothes);
    EXPECT_TRUE(player.Wait(1).Find("ClothesLayer"));
    player.Back().Tap(fmt::format("Cat{}", player.Data().CatData().Cats().front()->Serial()));
    EXPECT_TRUE(player.Find("ClothesLayer"));
}

TEST(Missions, TheDivinationButtonAppearsWithItsMission) {
    // Both sides of the boundary: no button at 28, a button at 29.
    for (const int mission : {28, 29}) {
        Player player{Saves::AfterTutorial().AtMission(mission)};
        EXPECT_EQ(player.Find("GachaButton") != nullptr, mission == 29);
    }
}

TEST(Missions, CheatsExistInDebugBuildsOnly) {
    Player player{Saves::AfterTutorial().AtMission(8)};
    // The cheat must be present or absent to match the build. Without debug controls there is
    // nothing more to tap.
    ASSERT_EQ(player.Tap("MissionButton").Sees("跳過任務"), Build::HasDebugControls());
    if (!Build::HasDebugControls()) return;
    // The save is at index 8, while the message names 9, one higher.
    EXPECT_TRUE(player.Tap("跳過任務").Sees("執行作弊功能: 跳過任務9"));
    EXPECT_TRUE(player.Tap("MissionButton").Tap("重置任務").Sees("執行作弊功能: 重置任務進度"));
}

}  // namespace
}  // namespace velvaro
