// A new player's road from the logo to a running cafe, by taps, drags and typing alone.
#include <fstream>
#include <random>

#include "cafe/CameraManager.h"
#include "engine/core/Build.h"
#include "engine/ui/InputField.h"
#include "net/SocketManager.h"
#include "platform/Analytics.h"
#include "platform/StoredSettings.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

// Plays the tutorial step by step until the node exists. If the tutorial ends first the ASSERT
// fails, but it leaves only this function: the calling test goes on.
void PlayUntil(Player& player, std::string_view node) {
    while (!player.Find(node)) {
        player.TakeFirstPlayStep().Wait(.2);
        ASSERT_TRUE(player.IsInFirstPlay()) << node << " never came";
    }
}

// Reads the reported event names back from the analytics file, in the order written and without
// their prefix.
std::vector<std::string> Funnel(const Player& player) {
    std::vector<std::string> events;
    std::ifstream file(player.folder.Path() / Analytics::kFileName);
    for (std::string line; std::getline(file, line);) {
        const size_t start = line.find("\"d0_");
        // The opening quote and the d0_ make four characters, so "d0_video_start" with its closing
        // quote at start + 15 gives 15 - 4 = 11 characters, video_start.
        if (start != std::string::npos) events.push_back(line.substr(start + 4, line.find('"', start + 1) - start - 4));
    }
    // What was reported before the film is left out. Without a video_start the list is empty.
    return {std::ranges::find(events, "video_start"), events.end()};
}

// Holds only what has to survive a relaunch, as it is also called after one. Coins are left to the
// callers, since they differ from test to test.
void ExpectFurnishedCafe(Player& player) {
    EXPECT_FALSE(player.Data().ProfileData().Newbie());
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), 5);
    for (const char* id : {"O_building_002", "L_twotable1_001", "K_oven_001"})
        EXPECT_TRUE(player.Data().FacilityInfo().Find(id)->Owned()) << id;
}

// The parameter is the screen's height; the width stays 576.
class FirstPlayRoad : public testing::TestWithParam<float> {};

TEST_P(FirstPlayRoad, LeadsFromTheFilmToACafeThatServesAndResumes) {
    Player player{Saves::Empty(), {576, GetParam()}};
    // The film runs to its end here, so the funnel below has no video_skip.
    player.Until("你來啦", 20).PlayFirstTutorial();
    ExpectFurnishedCafe(player);
    EXPECT_THAT(
        Funnel(player),
        testing::ElementsAre("video_start", "video_complete", "tutorial_begin", "click_設施", "click_outside_clean",
                             "click_場景", "click_lobby", "click_設施", "click_lobby_clean", "click_slide_dning_room",
                             "click_設施", "click_kitchen_clean", "click_enter_name", "click_enter_name_click",
                             "click_enter_name_success", "click_opening", "tutorial_complete"));

    const auto claim = [&] { player.Tap("領獎").Tap("點一下繼續", 10).Wait(3); };
    for (int cleaning = 0; cleaning < 3; ++cleaning) claim();
    EXPECT_EQ(player.Coins(), 150);
    player.Tap("前往").Tap("TableHint1/Order", 30).Wait(5).Tap("MissionButton");
    claim();
    player.Tap("前往").Tap("EatHint", 30).Drag({450, 500}, {100, 500}).Tap("DrinkHint", 30);
    player.Tap("TableHint1/Checkout", 60).Tap("收下", 10).Tap("TableHint1/Clean", 30).Wait(3).Tap("MissionButton");
    // One round of ordering, serving, paying and cleaning has fulfilled three missions at once,
    // after the three cleanings and the order claimed above.
    for (int mission = 5; mission <= 7; ++mission) claim();

    // What the guests order is chance, and so is what the bills have brought by now: serve until the table that the
    // next mission asks for can be bought.
    while (player.Coins() < 400) {
        // The round before ended with a drag to the left, so the view is dragged back to the right
        // for EatHint and to the left again for DrinkHint.
        player.Back().Tap("TableHint1/Order", 60).Drag({100, 500}, {450, 500}).Tap("EatHint", 30);
        player.Drag({450, 500}, {100, 500}).Tap("DrinkHint", 30);
        player.Tap("TableHint1/Checkout", 60).Tap("收下", 10).Tap("TableHint1/Clean", 30).Wait(3).Tap("MissionButton");
    }
    player.Tap("前往").Tap("BuyButton").Wait(1).Tap("MissionButton");
    claim();
    EXPECT_TRUE(player.Tap("前往").TapAt(player.CenterOf("MenuButton")).Wait(.3).Sees("請先照著引導做吧！"));

    // The bills depend on chance, so the sum is noted just before the relaunch instead of being
    // written out here.
    const int coins = player.Coins();
    player.Relaunch().Wait(1);
    ExpectFurnishedCafe(player);
    EXPECT_EQ(player.Coins(), coins);
    EXPECT_EQ(player.Data().ProfileData().StoreName(), Driver::kStoreName);
    EXPECT_TRUE(player.Tap("MissionButton").Sees("招聘第一位服務生"));
    player.Back().Tap("TableHint1/Order", 60);
}

INSTANTIATE_TEST_SUITE_P(BothHeights, FirstPlayRoad, testing::Values(1024.f, 1280.f));

// Holds Saves::AfterTutorial() to what a played tutorial really stores. A change to what the
// tutorial saves has to be made in that save too, or the tests that start from it begin in a state
// no player reaches.
TEST(FirstPlay, LeavesWhatOtherTestsStartFrom) {
    const auto progress = [](Player& player) {
        // Both sides go through the same relaunch, so whatever a launch itself writes is in both
        // lists.
        player.Relaunch().Wait(1);
        std::vector<std::string> settings;
        for (const std::string& key : StoredSettings::Keys()) {
            // The device, the uploads, the clock and the guests met differ from run to run.
            constexpr std::array kOfTheRun{"Fingerprintjs_", "SocketData_", "KEY_", "Velvaro_Last", "UNIQUE_CUSTOMER"};
            // These are prefixes: a new setting whose key starts with KEY_ is left out of the
            // comparison as well.
            if (std::ranges::none_of(kOfTheRun, [&](const char* prefix) { return key.starts_with(prefix); }))
                settings.push_back(key + "=" + StoredSettings::Show(key));
        }
        return settings;
    };
    std::vector<std::string> played;
    {
        // The inner scope ends this player before the next begins, because the stored settings are
        // shared; only the copied strings outlive it.
        Player player;
        player.PlayFirstTutorial();
        played = progress(player);
    }
    Player player{Saves::AfterTutorial()};
    EXPECT_THAT(progress(player), testing::UnorderedElementsAreArray(played));
}

TEST(FirstPlay, SkipsTheFilmAndRemindsWhoTapsElsewhere) {
    Player player;
    player.Wait(1).Tap("跳過").ReadOn();
    // A skipped film still reports video_complete and tutorial_begin, and video_skip comes after
    // both.
    EXPECT_THAT(Funnel(player), testing::ElementsAre("video_start", "video_complete", "tutorial_begin", "video_skip"));
    EXPECT_TRUE(player.TapAt(player.CenterOf("MenuButton")).Wait(.3).Sees("請先照著老爺爺的引導做吧！"));
}

TEST(FirstPlay, TakesAStoreNameOfOneToSixCharactersWithoutEmoji) {
    Player player;
    PlayUntil(player, "StoreNameField");
    EXPECT_TRUE(player.Tap("StoreNameButton").Sees("請輸入店名！"));
    // The wait lets the first message go, as the same words are looked for again below.
    player.Wait(2).Tap("StoreNameField").Type("一二😀三★四五六七");
    // The emoji and the star are dropped while typing, but the seventh character is accepted: the
    // limit is applied by the button, with the message that an empty name gets.
    EXPECT_EQ(player.Find("StoreNameField")->Require<InputField>().GetText(), "一二三四五六七");
    EXPECT_TRUE(player.Tap("StoreNameButton").Sees("請輸入店名！"));
    // The backspace takes the seventh character away, and six pass.
    player.Tap("StoreNameField").Type("\b").Tap("StoreNameButton").Until("「一二三四五六」", 5);
    EXPECT_EQ(player.Data().ProfileData().StoreName(), "一二三四五六");
}

TEST(FirstPlay, CutsTheRibbonOnlyFromHalfwayUp) {
    Player player;
    PlayUntil(player, "RibbonHint");
    const Vec2 scissors = player.CenterOf("Scissors");
    // The ribbon gives way somewhere between 85 and 95 units up. Short of that the scissors return
    // exactly to their place and the hint stays for another try.
    player.Drag(scissors, scissors + Vec2(0, 85)).Wait(2);
    EXPECT_EQ(player.CenterOf("Scissors"), scissors);
    EXPECT_TRUE(player.Find("RibbonHint"));
    player.Drag(scissors, scissors + Vec2(0, 95)).Until("開幕大吉", 2);
}

TEST(FirstPlay, KeepsTheDoorWithinReachWhenTheWindowIsResized) {
    Player player;
    PlayUntil(player, "RibbonHint");
    player.TakeFirstPlayStep().Until("第一位客人").ReadOn();
    // The screen turns from portrait to landscape in the middle of the tutorial, and the remaining
    // steps have to be playable in the new layout.
    Screen::SetSize({1600, 900});
    player.Wait(.1).PlayFirstTutorial();
}

// Each seed goes wild before every step for a while of its own, so that some bursts fall into the transitions.
TEST(FirstPlay, WildInputNeverLeavesThePlayerStuck) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Player player{Saves::Empty(), Screen::kDesignSize, seed};
        // A player's build has no way out to the debug scene.
        if (Node* button = player.Find("DebugButton")) button->SetActive(false);
        std::mt19937 dice(seed);
        const auto anywhere = [&] { return Vec2{dice() % 576, dice() % 1024}; };
        for (int step = 0; player.IsInFirstPlay(); ++step) {
            // A tutorial that no longer moves on fails here instead of looping for ever.
            ASSERT_LT(step, 100);
            // A burst has at most 60 * seed - 1 inputs: 59 for seed 1, 239 for seed 4. Any input
            // may end the tutorial, so that is asked before each one.
            for (int left = dice() % (60 * seed); left > 0 && player.IsInFirstPlay(); --left) {
                constexpr std::array kControls{"FacilityButton", "AreaButton",  "LobbyArea",
                                               "KitchenArea",    "OutsideArea", "CleanButton",
                                               "MissionButton",  "MoneyButton", "CloseButton"};
                const char* control = kControls[dice() % kControls.size()];
                // Of 20 rolls, 0 goes back, 1 to 3 drag, 4 to 11 tap the chosen control if it
                // exists, and the rest tap anywhere.
                const unsigned roll = dice() % 20;
                if (roll == 0) {
                    player.Back();
                } else if (roll < 4) {
                    player.Drag(anywhere(), anywhere(), .05);
                } else {
                    const Vec2 point = roll < 12 && player.Find(control) ? player.CenterOf(control) : anywhere();
                    player.TapAt(point);
                    // The second tap on the same spot meets whatever the first has just set going,
                    // unless that was the end of the tutorial.
                    if (player.IsInFirstPlay()) player.TapAt(point);
                }
            }
            if (player.IsInFirstPlay()) player.TakeFirstPlayStep();
        }
        ExpectFurnishedCafe(player);
        EXPECT_EQ(player.Coins(), 0);
        // The mission shows and the menu takes a tap, so nothing of the tutorial still blocks the
        // screen.
        player.Until("把店門口打掃乾淨", 2).Wait(.5).Back().Tap("MenuButton");
    }
}

// The server knows the player by the id that first logged in, which an earlier version may have made otherwise.
TEST(FirstPlay, BeginsAfreshWithTheMachineIdThatTheServerKnows) {
    const std::string earlier = SocketManager::NameUUIDFromBytes("an earlier version's id");
    Player player{Saves::Empty().WithString(SocketManager::PREFS_KEY_UUID, earlier)};
    player.Relaunch();
    // The stored id is kept through the relaunch and not replaced by a newly made one.
    EXPECT_EQ(SocketManager::UUID(), earlier);
    EXPECT_TRUE(player.IsInFirstPlay());
    EXPECT_FALSE(player.log.Has("登入失敗"));
}

TEST(FirstPlay, BeginsAfreshAfterAQuitAtAnyStep) {
    Player player;
    // Every step is tried in the release build, which is many times quicker.
    const int stride = Build::HasDebugControls() ? 5 : 1;
    // Each round starts over, plays the given number of steps and is cut off by the next round's
    // relaunch. With a stride of 5 the quits come after 0, 5, 10 steps and so on, until a round
    // reaches the end of the tutorial.
    for (int steps = 0; player.IsInFirstPlay(); steps += stride) {
        SCOPED_TRACE(steps);
        ASSERT_LT(steps, 100);
        player.Relaunch().Until("跳過", 5);
        // Nothing of the broken-off round may be left: neither the building it bought nor the
        // place the camera had moved to.
        ASSERT_FALSE(player.Data().FacilityInfo().Find("O_building_002")->Owned());
        ASSERT_EQ(CameraManager::Instance()->NowLocation(), FocusLocation::OutsideArea);
        for (int step = 0; step < steps && player.IsInFirstPlay(); ++step) player.TakeFirstPlayStep();
    }
    // This quit comes in the very frame in which the tutorial has ended.
    player.Relaunch().Wait(1);
    ExpectFurnishedCafe(player);
    EXPECT_EQ(player.Coins(), 0);
    player.Tap("MissionButton").Tap("領獎");
}

}  // namespace
}  // namespace velvaro
