#include <fstream>
#include <thread>

#include "cafe/sound/AudioManager.h"
#include "engine/core/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "platform/Deployment.h"
#include "support/app/Player.h"
#include "support/platform/ScopedVariable.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

TEST(Settings, TheSwitchesWorkAndLast) {
    Player player{Saves::AfterTutorial()};
    // Finds the toggles anew at each call, so the same lambda serves after a relaunch. The order
    // is music, sound, bill skip.
    const auto switches = [&] {
        std::vector<bool> on;
        for (const char* name : {"MusicToggle", "SoundToggle", "BillSkipToggle"})
            on.push_back(player.Find(name)->Require<Toggle>().IsOn());
        return on;
    };
    player.Tap("SettingButton");
    EXPECT_TRUE(player.Sees("RID: 1") && player.Sees(fmt::format("版本號 {}", Build::Version())));
    EXPECT_EQ(switches(), (std::vector{true, true, false}));
    player.Tap("MusicToggle").Tap("BillSkipToggle").Wait(1);
    EXPECT_FALSE(AudioManager::Instance()->Music().IsPlaying());

    player.Relaunch().Tap("SettingButton");
    // Music and bill skip were each tapped once, so {true, true, false} has become {false, true,
    // true}; sound was left alone.
    EXPECT_EQ(switches(), (std::vector{false, true, true}));
    player.Tap("SoundToggle").Tap("MusicToggle");
    EXPECT_TRUE(AudioManager::Instance()->Music().IsPlaying());
    player.Relaunch().Tap("SettingButton");
    EXPECT_EQ(switches(), (std::vector{true, false, true}));
}

TEST(Settings, RenamingChecksTheCoinsAndThenTheLength) {
    // A rename costs 999. One success takes 1997 down to 998, a single coin short of the next.
    Player player{Saves::AfterTutorial().WithCoins(999 + 998)};
    player.Tap("SettingButton");
    const auto rename = [&](std::string_view name) {
        player.Wait(1).Tap("EditNameButton").Tap("NameField").Type(name).Tap("RenameButton");
    };
    // Zero and seven characters lie just outside the range of 1 to 6. Coins suffice here, so the
    // length is what is refused, and the refusals cost nothing.
    for (const char* name : {"", "一二三四五六七"}) {
        rename(name);
        EXPECT_TRUE(player.Sees("店名須在1~6個字元內，請重新輸入")) << name;
        player.Back();
    }
    // Seven characters with the emoji, six without it: the name passes because the emoji is
    // dropped before the length counts.
    rename("喵喵😀咖啡小館");
    EXPECT_TRUE(player.Sees("喵喵咖啡小館"));
    // This name is too long as well, but with 998 coins the message is about coins, which shows
    // that they are checked first.
    rename("一二三四五六七");
    EXPECT_TRUE(player.Sees("喵幣不足！"));
    EXPECT_EQ(player.Relaunch().Coins(), 998);
    EXPECT_EQ(player.Data().ProfileData().StoreName(), "喵喵咖啡小館");
}

TEST(Settings, TheMailLinkGoesToTheDesktopsMailProgram) {
    const TempFolder programs;
    const auto opener = programs.Path() / "xdg-open";
    // The script writes to a side file and renames it when finished, so the loop below can't read
    // half a link. It needs mv, which is why PATH keeps the system folders after this one.
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >\"$0.part\" && mv \"$0.part\" \"$0.link\"\n";
    permissions(opener, std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", programs.Path().string() + ":/usr/bin:/bin");
    const ScopedVariable address("VELVARO_SUPPORT_MAIL", "help@cafe.example");

    Player player{Saves::AfterTutorial()};
    player.Tap("SettingButton").Tap("ReportButton").Tap("help@cafe.example");
    std::string link;
    // The opener is a process of its own and runs in real time. Reading fails until its file
    // exists, and is tried every 10 ms for about ten seconds at most.
    for (int i = 0; i < 1000 && !(std::ifstream(opener.string() + ".link") >> link); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(link,
              "mailto:help@cafe.example?subject=My%20Subject"
              "&body=Hello%2C%20Thank%20you%20for%20your%20playing%20%2C%20your%20RID%20is%201");
}

TEST(Settings, TheDeveloperPanelOpensToItsSequenceInDebugBuildsOnly) {
    Player player{Saves::AfterTutorial()};
    Deployment::Current().DevSequence = "LRRLRLRL";
    player.Tap("SettingButton");
    if (!Build::HasDebugControls()) {
        const Node& layer = *player.Find("SettingsLayer");
        EXPECT_FALSE(layer.Search("LTButton") || layer.Search("DebugPanel"));
        return;
    }
    // The fourth press is wrong, and begins the sequence anew.
    for (const char side : std::string_view("RLRLRRLRLRL")) {
        // Checked before each of the eleven presses, so the panel may not appear early. The last
        // eight, L R R L R L R L, are the full sequence.
        EXPECT_FALSE(player.Sees("全都要"));
        player.Tap(fmt::format("{}TButton", side));
    }
    const int tickets = player.Data().GachaData().GachaTickets();
    player.Tap("全都要");
    EXPECT_EQ(player.Relaunch().Coins(), 1'000'000);
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets + 100);
}

TEST(QuitGame, AsksFirstAndKeepsTheProgress) {
    Player player{Saves::AfterTutorial()};
    player.Back().Tap("StayButton").Back();
    EXPECT_TRUE(player.Sees("離開遊戲"));
    EXPECT_FALSE(player.Back().Wait(.5).Sees("離開遊戲"));
    player.Data().ProfileData().AddMoney(7, "test");
    player.Back().Tap("QuitButton");
    EXPECT_FALSE(player.IsRunning());
    EXPECT_EQ(player.Relaunch().Coins(), 7);
}

TEST(QuitGame, TwoBackPressesOneFrameApartCountOnce) {
    for (const bool screenOpen : {false, true}) {
        SCOPED_TRACE(screenOpen);
        Player player{Saves::AfterTutorial()};
        if (screenOpen) player.Tap("設施").Wait(.5);
        // The keys go straight to Input, with a single frame after each press.
        for (int press = 0; press < 2; ++press) {
            Input::Current().KeyDown(Key::Escape);
            Input::Current().KeyUp(Key::Escape);
            player.Frames(1);
        }
        player.Wait(1);
        // With no screen open, the first press brings the prompt and the second must not dismiss
        // it. With one open, the first closes it and the second must not bring the prompt.
        EXPECT_EQ(player.Sees("離開遊戲"), !screenOpen) << "one prompt, or only the screen closed";
        EXPECT_EQ(Count(PushScene::Instance()->Layers()), screenOpen ? 0 : 1);
        if (!screenOpen) player.Back().Wait(.5);
        EXPECT_FALSE(player.Sees("離開遊戲") || player.Find("FacilityLayer"));
        EXPECT_TRUE(player.CanTap("設施"));
    }
}

// A screen that its button loads and sets up before the push counts as open from the tap, as one that the stack loads.
TEST(QuitGame, OpensNoPromptUnderAScreenThatIsLoading) {
    Player player{Saves::AllFeaturesOpen()};
    player.TapAt(*player.TapPoint("貓咪"));
    // The key follows the tap without a wait, while the screen is still on its way.
    Input::Current().KeyDown(Key::Escape);
    Input::Current().KeyUp(Key::Escape);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("離開遊戲"));
    EXPECT_TRUE(player.Find("ClothesEmployeeLayer"));
}

}  // namespace
}  // namespace velvaro
