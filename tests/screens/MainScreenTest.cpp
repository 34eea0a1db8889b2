/*
 * Taps through the main screen of a running game: its buttons and the layers they open, the red
 * dots, the money counter, the area menu and the copies of buttons laid over the originals. A test
 * picks a save whose progress locks or opens features, acts by node name or visible label, and
 * then looks at the nodes, the layers of PushScene or the stored data. Game code is also called
 * directly where a tap cannot cause the event, such as a red dot sent from elsewhere. Animations
 * run on the game's clock, so a wait is needed before a closed layer or faded toast can be
 * expected to be gone.
 */
#include <fstream>

#include "cafe/CameraManager.h"
#include "data/common/RedDotEventSender.h"
#include "data/merge/MergeStore.h"
#include "data/missions/FeatureTutorials.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "platform/Analytics.h"
#include "platform/StoredSettings.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/main/MainGameUI.h"
#include "support/app/Player.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

FocusLocation Area() {
    return CameraManager::Instance()->NowLocation();
}

TEST(MainScreen, FeaturesThatTheMissionsHaveNotReachedSaySo) {
    Player player{Saves::AfterTutorial()};
    // Switched on by hand so that its locked state can be tapped like the others.
    MainGameUI::Instance()->GetNode().Search("GachaButton")->SetActive(true);
    // The element type of the list is deduced from the first entry alone, so that one has to spell
    // out std::pair and the rest can be plain braces.
    for (const auto& [button, toast] : {std::pair{"職位", "職位功能還沒開放"},
                                        {"貓咪", "貓咪功能還沒開放"},
                                        {"研發", "研發功能還沒開放"},
                                        {"合成", "合成功能還沒開放"},
                                        {"占卜", "占卜功能還沒開放"},
                                        {"StarRatingButton", "星級功能還沒開放"}}) {
        EXPECT_TRUE(player.Tap(button).Sees(toast)) << toast;
        EXPECT_TRUE(PushScene::Instance()->Layers().empty()) << toast;
        // The toast has to be gone before the next button is tapped, or an old message could be on
        // screen during the next check.
        EXPECT_FALSE(player.Wait(1).Sees(toast));
    }
}

TEST(MainScreen, EveryButtonOpensItsScreenAndTheBackKeyReturnsToTheCafe) {
    Player player{Saves::AllFeaturesOpen()};
    for (const auto& [button, screen] : {std::pair{"FacilityButton", "FacilityLayer"},
                                         {"MenuButton", "OrderMenuLayer"},
                                         {"EmployeeButton", "JobEmployeeLayer"},
                                         {"ClosetButton", "ClothesEmployeeLayer"},
                                         {"ResearchButton", "ResearchLayer"},
                                         {"SynthesisButton", "MergeGameLayer"},
                                         {"CollectionButton", "CollectionBookLayer"},
                                         {"StoryButton", "StoryChapterLayer"},
                                         {"ReviewButton", "CustomerReviewLayer"},
                                         {"StarRatingButton", "StarRatingLayer"},
                                         {"MissionButton", "GuideMissionLayer"},
                                         {"SettingButton", "SettingsLayer"},
                                         {"MoneyButton", "WatchButton"},
                                         {"GachaButton", "GachaLayer"}}) {
        EXPECT_TRUE(player.Tap(button).Find(screen)) << button;
        EXPECT_FALSE(player.Back().Wait(.5).Find(screen)) << button;
        // The main buttons are away while a layer covers the cafe, so finding this one again shows
        // that the cafe is really back.
        EXPECT_TRUE(player.Find("MoneyButton")) << button;
    }
}

// Content that lacks a tutorial's script: the screen works as after the tutorial, and closes by its button and by
// the back key.
TEST(MainScreen, AScreenWhoseTutorialHasNoScriptCanBeLeft) {
    using namespace FeatureTutorials;
    // These values make the tutorials due: the star rating key does so with 1, the other two with
    // 0. The keys are converted to std::string explicitly because WithInt takes an owned string.
    const Save untaught = Saves::AllFeaturesOpen()
                              .WithInt(std::string(kStarRatingKey), 1)
                              .WithInt(std::string(TEACH_CLOTHES), 0)
                              .WithInt(std::string(MergeStore::KEY_TUTORIAL), 0);
    for (const auto& [script, save, button, screen] :
         {std::tuple{"JobEmployee", Saves::AfterTutorial().AtMission(9), "EmployeeButton", "JobEmployeeLayer"},
          {"ClothesTeach0", untaught, "ClosetButton", "ClothesEmployeeLayer"},
          {"StarRatingLayer", untaught, "StarRatingButton", "StarRatingLayer"},
          {"MergeBoard", untaught, "SynthesisButton", "MergeGameLayer"}}) {
        SCOPED_TRACE(script);
        Player player{save};
        // The empty script has to be in place before the first tap, since opening the screen is
        // what starts its tutorial.
        Resources::Provide(fmt::format("BriselSystemTxt/{}.txt", script), "");
        EXPECT_FALSE(player.Tap(button).Wait(.5).Back().Wait(.5).Find(screen));
        EXPECT_FALSE(player.Tap(button).Wait(.5).Tap("CloseButton").Wait(.5).Find(screen));
        // The two log lines prove that the tutorial was due and found its script empty. Without
        // them the test would pass just as well on a save that had no tutorial to start.
        EXPECT_TRUE(player.log.Has(fmt::format("BriselSystemTxt/{} is empty", script)));
        EXPECT_TRUE(player.log.Has(fmt::format("The tutorial {} ends before it starts", script)));
    }
}

TEST(MainScreen, TheDotsShowWhatWaitsAtLaunch) {
    // One of each material is what a research costs, which lights the Research dot, and the count
    // of five-star reviews is there for the Review dot.
    Player player{Saves::AllFeaturesOpen().WithString("MERGE_MATERIAL", "1;1;1").WithInt("CustomerReview5Stars", 999)};
    for (const std::string button : {"Menu", "Research", "Synthesis", "Gacha", "Review"})
        EXPECT_TRUE(player.Find(button + "Button/RedDot")) << button;
    for (const std::string button : {"Facility", "Employee", "Closet", "Story"})
        EXPECT_FALSE(player.Find(button + "Button/RedDot")) << button;
}

TEST(MainScreen, OnlyATapThatOpensAScreenIsRecordedAndClearsItsRedDot) {
    Player player{Saves::AfterTutorial()};
    RedDotEventSender::Trigger(RedDotType::Facility, true);
    RedDotEventSender::Trigger(RedDotType::JobEmployee, true);
    // The first button is still locked at this point of the game: it answers with a toast, so its
    // dot stays and no event is written. Only the second tap opens a layer.
    player.Tap("職位").Tap("設施").Back();
    EXPECT_FALSE(player.Find("FacilityButton/RedDot"));
    EXPECT_TRUE(player.Find("EmployeeButton/RedDot"));

    // The game is ended before the file is read, so that events still held back by the running
    // game are written.
    player.Quit();
    std::ifstream file(player.folder.Path() / Analytics::kFileName);
    const std::string events(std::istreambuf_iterator<char>(file), {});
    EXPECT_THAT(events, testing::HasSubstr("facility_click"));
    EXPECT_THAT(events, testing::Not(testing::HasSubstr("job_employee_click")));
}

TEST(MainScreen, APauseStoresTheMissionCounters) {
    Player player{Saves::AfterTutorial()};
    DidGuideMission(GuideMissionActionType::DressUp);
    player.Pause();
    // Read from the stored settings and not from the mission data, which would know the counter
    // without any pause.
    EXPECT_THAT(StoredSettings::GetString("GuideMission_History"), testing::HasSubstr("DressUp"));
}

TEST(MainScreen, InTheTutorialButtonsReportOrDoNothing) {
    Player player{Saves::AllFeaturesOpen()};
    player.Data().ProfileData().SetNewbie(true);
    for (const char* button : {"設施", "菜單", "職位", "貓咪", "研發", "合成", "圖鑑", "故事", "評論", "占卜", "場景",
                               "StarRatingButton", "SettingButton", "HideButton"}) {
        // No hook is set yet, so in this state a tap must neither open a layer nor unfold the area
        // menu.
        player.Tap(button);
        EXPECT_TRUE(PushScene::Instance()->Layers().empty()) << button;
    }
    EXPECT_FALSE(player.Sees("露天檯"));

    std::vector<int> reports;
    const auto hook = [&](int report) { reports.push_back(report); };
    MainGameUI& screen = *MainGameUI::Instance();
    // The screen and its area menu have a hook each, and a hook is spent by the first report it
    // makes. Four inputs therefore give only two reports, 1 and 3, and the first tap on
    // OutsideArea stays silent.
    screen.NewbieProgressAction = hook;
    screen.AreaMenu->NewbieProgressAction = hook;
    player.Tap("設施").Tap("場景").Tap("OutsideArea");
    screen.OnMissionButtonClicked();
    EXPECT_THAT(reports, ElementsAre(1, 3));

    // With a fresh hook the same tap reports 4. It still does not move the camera, as the area
    // check below shows.
    screen.AreaMenu->NewbieProgressAction = hook;
    player.Tap("OutsideArea");
    EXPECT_THAT(reports, ElementsAre(1, 3, 4));
    EXPECT_EQ(Area(), FocusLocation::IndoorArea);
}

TEST(MainScreen, TheCounterRollsToTheNewBalance) {
    Player player{Saves::AfterTutorial().WithCoins(1000)};
    EXPECT_TRUE(player.Sees("1,000"));
    player.Data().ProfileData().AddMoney(1500, "test");
    player.Wait(1);
    // Halfway through the roll neither end value may be visible: 1000 + 1500 gives 2,500, which is
    // reached only within the second after this.
    EXPECT_FALSE(player.Sees("1,000") || player.Sees("2,500"));
    EXPECT_TRUE(player.Wait(1.1).Sees("2,500"));
}

TEST(MainScreen, TheAreaMenuMovesTheCameraAndFollowsIt) {
    Player player{Saves::AfterTutorial()};
    EXPECT_EQ(Area(), FocusLocation::IndoorArea);
    for (const auto& [name, area] : {std::pair{"廚房", FocusLocation::Kitchen},
                                     {"露天檯", FocusLocation::OutdoorArea},
                                     {"店外", FocusLocation::OutsideArea},
                                     {"大廳", FocusLocation::IndoorArea}}) {
        player.Tap("場景").Tap(name);
        EXPECT_EQ(Area(), area);
        EXPECT_FALSE(player.Sees(name));
    }
    // Each area chosen has come to the front, so the last chosen is the leftmost.
    player.Tap("場景").Wait(.5);
    const auto left = [&](const char* name) { return player.CenterOf(name).x; };
    // The empty braces keep the default order, and left is the projection, so the names are
    // compared by their x on screen. The areas were chosen in the reverse of this order.
    EXPECT_TRUE(std::ranges::is_sorted(std::array{"大廳", "店外", "露天檯", "廚房"}, {}, left));
    player.Tap("場景").Wait(.5);

    // The position of KitchenArea is worked out after the .15 wait, because the call chain before
    // a call is evaluated ahead of its arguments. The tap thus hits the button where it is in
    // mid-flight, and must still be ignored.
    player.TapAt(player.CenterOf("AreaButton")).Wait(.15).TapAt(player.CenterOf("KitchenArea")).Wait(.5);
    EXPECT_EQ(Area(), FocusLocation::IndoorArea) << "the tray was still unfolding";

    // The tray stays open while the cafe is dragged, and its buttons stay under the finger.
    const std::array names{"大廳", "廚房", "露天檯", "店外"};
    std::vector<Vec2> places;
    for (const char* name : names) places.push_back(player.CenterOf(name));
    // The drag moves the camera from the hall to the kitchen. The icon of the area button has to
    // follow, while the open tray keeps its order, unlike after a choice from the menu.
    player.Drag({100, 500}, {500, 500}).Wait(1);
    ASSERT_EQ(Area(), FocusLocation::Kitchen);
    EXPECT_EQ(player.Find("AreaButton")->Require<Image>().GetSprite(), Sprite::Find("main_kitchen_on"));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(player.CenterOf(names[i]), places[i]) << names[i];
    // Uses the place noted before the drag, as a finger already on its way would.
    player.TapAt(places[0]).Wait(.5);
    EXPECT_EQ(Area(), FocusLocation::IndoorArea);
}

TEST(MainScreen, HiddenButtonsComeBackWithTheRedDotsSentMeanwhile) {
    Player player{Saves::AllFeaturesOpen().WithCoins(77)};
    player.Tap("HideButton");
    EXPECT_FALSE(player.Sees("設施") || player.Sees("77"));
    // Sent while the button is hidden; the dot must not be lost, but appear when the buttons
    // return.
    RedDotEventSender::Trigger(RedDotType::Story, true);
    player.Tap("ShowUIButton");
    EXPECT_TRUE(player.Sees("設施") && player.Sees("77"));
    EXPECT_TRUE(player.Find("StoryButton/RedDot"));
    EXPECT_FALSE(player.Find("ClosetButton/RedDot"));
}

TEST(MainScreen, ACopyOfAButtonLiesOnItsOriginalInAnyWindow) {
    for (const Vec2 size : {Screen::kDesignSize, Player::kTallScreen, Vec2{1400, 700}}) {
        Player player{Saves::AllFeaturesOpen(), size};
        // The copy hangs under another parent than the original, so its place has to be converted
        // between the two, and that depends on the window's shape.
        Node& parent = PushScene::Instance()->GetNode();
        for (const auto button : {MainGameButton::Menu, MainGameButton::Review}) {
            const Rect original = ScreenRect(MainGameUI::Instance()->ButtonOf(button).GetNode());
            const Rect copy = ScreenRect(MainGameOverlayUI::InstantiateButton(button, parent));
            // Adding the distances of two opposite corners catches a wrong size as well as a wrong
            // place.
            EXPECT_LT(glm::distance(copy.min, original.min) + glm::distance(copy.max, original.max), .1f);
            // The copy lies on top and takes the tap, but it does not carry the original's action,
            // so no layer opens.
            player.TapAt(copy.Center()).Wait(.5);
            EXPECT_TRUE(PushScene::Instance()->Layers().empty());
        }
        EXPECT_THROW(MainGameOverlayUI::InstantiateButton(MainGameButton::Coin, parent), std::invalid_argument);
    }
}

}  // namespace
}  // namespace velvaro
