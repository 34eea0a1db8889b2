/*
 * Tests the survey from the invitation to its reward, using a real browser process on a virtual
 * display. Taps go to the game through Player, keys meant for the page go through the display, and
 * /proc shows whether the browser is alive and what it was started with. Since that process keeps
 * its own time, waits on it go through Await. The stored status tells the outcomes apart: it stays
 * 0 until an answer, is 1 after declining, and finishing pays the tickets and takes the button
 * away.
 */
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "net/SocketManager.h"
#include "platform/Deployment.h"
#include "platform/DeviceIdentity.h"
#include "platform/StoredSettings.h"
#include "platform/WebView.h"
#include "screens/survey/SurvayButton.h"
#include "server/WebPage.h"
#include "support/app/Player.h"
#include "support/platform/VirtualDisplay.h"

namespace velvaro {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto kStatusKey = SurvayButton::PREFS_KEY_SURVAY_STATUS;
constexpr std::string_view kFailureText = "網路連結失敗";

// Status 1 is what declining stores. It puts the button into the scene, from which the survey can
// be opened.
Save Invited() {
    return Saves::AfterTutorial().WithInt(std::string(kStatusKey), 1);
}

int Tickets(Player& player) {
    return player.Data().GachaData().GachaTickets();
}

// The browser lives in real time.
void Await(Player& player, const std::function<bool()>& condition) {
    player.Until([&] {
        // Sleeping for one frame's length at each check keeps the game's frames from racing ahead
        // of the browser.
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrameSeconds));
        return condition();
    });
}

void OpenPage(Player& player) {
    // The subscription is tied to the engine and can outlive this function, so the flag is shared
    // with the handler instead of living on the stack.
    const auto loaded = std::make_shared<bool>(false);
    // A tap would let frames pass before the subscription.
    player.Wait(.5).Find("AcceptButton")->Require<Button>().Click();
    player.Find("Page")->Require<WebView>().OnPageFinished.Connect(&player.GetEngine(), [loaded] { *loaded = true; });
    // A page that has gone also ends the wait, so a failed load reaches the caller's checks.
    Await(player, [&] { return *loaded || !player.Find("Page"); });
}

// A process that has ended has no file here, and the result is then an empty string.
std::string ReadProcess(const std::string& path) {
    std::ifstream file("/proc/" + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Zero when there is none.
int BrowserProcess() {
    // The kernel lists the main thread's children as numbers separated by spaces, and the empty
    // piece after the last space is skipped. The name in comm ends with a newline and holds at
    // most 15 characters, which "velvaro-browser" just fills.
    for (const std::string& child : Split(ReadProcess(fmt::format("self/task/{}/children", getpid())), ' ')) {
        if (!child.empty() && ReadProcess(child + "/comm") == "velvaro-browser\n") return std::stoi(child);
    }
    return 0;
}

TEST(Survey, DecliningBringsTheButtonWhoseDotReturnsEachDay) {
    Player player{Saves::AfterTutorial()};
    const auto hasDot = [&] { return player.Find("SurvayButton")->Find("RedDot")->ActiveSelf(); };
    SurvayButton::Instance()->OnSurvayButtonClicked();
    EXPECT_FALSE(player.Wait(.5).Back().Wait(2).CanTap("SurvayButton")) << "the back key is no answer";

    SurvayButton::Instance()->OnSurvayButtonClicked();
    player.Tap("DeclineButton").Wait(1).Tap("SurvayButton").Tap("DeclineButton");
    EXPECT_FALSE(player.Find("SurvayButtonCloneCopy"));
    player.Relaunch();
    EXPECT_FALSE(hasDot());
    // Fourteen hours on is already another day for the test's clock, so the dot is due again.
    player.Away(14 * 3600);
    player.Relaunch();
    EXPECT_TRUE(hasDot());
    player.Tap("SurvayButton");
    EXPECT_FALSE(hasDot());

    // A clock set back makes the last opening another day's, across midnight in Taiwan too.
    for (const double shift : {-1200., -24 * 3600., -31 * 24 * 3600., -365 * 24 * 3600.}) {
        // Twenty minutes, a day, 31 days and 365 days. The longer shifts can land on the same day
        // of the month or of the year, so the date has to be compared as a whole.
        player.Away(shift);
        player.Relaunch();
        EXPECT_TRUE(hasDot()) << shift;
        // Opening the survey records the new day, which gives the next shift something to differ
        // from.
        player.Tap("SurvayButton").Tap("DeclineButton");
    }
}

TEST(Survey, FinishedInTheBrowserItPaysTenTicketsOnce) {
    const ScopedVariable token("VELVARO_SURVEY_TOKEN", "topsecret");
    const VirtualDisplay display;
    Player player{Invited()};
    const int tickets = Tickets(player);
    // A second invitation waits behind the first.
    SurvayButton::Instance()->OnSurvayButtonClicked();
    SurvayButton::Instance()->OnSurvayButtonClicked();

    // The second round is the waiting invitation. It can be finished too, but the total stays at
    // ten above the start.
    for (int round = 0; round < 2; ++round) {
        OpenPage(player);
        ASSERT_NE(BrowserProcess(), 0);
        // The token has to reach the browser by another way than its arguments or its environment.
        for (const char* file : {"cmdline", "environ"})
            EXPECT_THAT(ReadProcess(fmt::format("{}/{}", BrowserProcess(), file)), Not(HasSubstr("topsecret")));
        // The last control of the page is its button.
        display.Input("mousemove 200 20 key shift+Tab Return");
        Await(player, [&] { return !player.Find("Page"); });
        EXPECT_EQ(Tickets(player), tickets + 10);
        // The first round alone has a reward presentation to tap away.
        if (round == 0) player.Tap("點一下繼續", 10).Wait(3);
    }
    EXPECT_EQ(BrowserProcess(), 0);
    EXPECT_FALSE(player.Wait(1).Sees("店長小問卷"));
    EXPECT_FALSE(player.log.Has("topsecret"));

    EXPECT_EQ(Tickets(player.Relaunch()), tickets + 10);
    EXPECT_FALSE(player.CanTap("SurvayButton"));
    SurvayButton::Instance()->OnSurvayButtonClicked();
    EXPECT_FALSE(player.Wait(1).Sees("店長小問卷"));
}

TEST(Survey, ThePageGetsItsValuesEscaped) {
    const VirtualDisplay display;
    Player player{Invited()};
    const int tickets = Tickets(player);
    // The token contains &, a space and #, which would split or cut the query if left as they are.
    // The page compares the decoded values and goes to the finishing address only if all three
    // match.
    const std::string script = fmt::format(
        "<script>const q = new URLSearchParams(location.search);"
        "const right = q.get('s') == 'a&b #c' && q.get('rid') == '1' && q.get('uuid') == '{}';"
        "location.href = right ? 'quillmar://finished?score=5' : '/wrong';</script>",
        Pseudonym(SocketManager::UUID()));
    // The page is served from this object, so it has to live until the browser is done.
    const server::WebPage page(server::WebPage::Survey(script), nullptr);
    Deployment::Current().SurveyUrl = page.Url();
    Deployment::Current().SurveyToken = "a&b #c";
    player.Tap("SurvayButton").Tap("AcceptButton");
    Await(player, [&] { return !player.Find("Page"); });
    EXPECT_EQ(Tickets(player), tickets + 10);
}

TEST(Survey, CancellingIsNoAnswerButClosingThePageDeclines) {
    const VirtualDisplay display;
    Player player{Saves::AfterTutorial()};
    SurvayButton::Instance()->OnSurvayButtonClicked();
    OpenPage(player);
    // Cancelling ends the browser but stores no answer, so the invitation is still there for the
    // second OpenPage.
    player.Tap("CancelSurveyButton");
    EXPECT_EQ(BrowserProcess(), 0);
    EXPECT_EQ(StoredSettings::GetInt(kStatusKey), 0);

    OpenPage(player);
    // Escape is pressed in the browser's window, not in the game, and closing the page that way
    // counts as declining.
    display.Input("mousemove 200 20 key Escape");
    Await(player, [&] { return player.CanTap("SurvayButton"); });
    EXPECT_EQ(StoredSettings::GetInt(kStatusKey), 1);

    // Leaves one page with the back key and opens another, then quits with that one open: the
    // browser must not outlive the game.
    player.Tap("SurvayButton").Tap("AcceptButton").Back().Wait(.5).Tap("SurvayButton").Tap("AcceptButton");
    ASSERT_NE(BrowserProcess(), 0);
    player.Quit();
    EXPECT_EQ(BrowserProcess(), 0);
}

TEST(Survey, EveryFailureIsToldAndLeavesTheInvitationOpen) {
    const VirtualDisplay display;
    Player player{Invited()};
    Deployment& deployment = Deployment::Current();
    // Each failure has to show the message, log its own reason, and lead back to the invitation,
    // from where the next case starts.
    const auto expectFailure = [&](std::string_view reason) {
        Await(player, [&] { return player.Sees(kFailureText); });
        EXPECT_TRUE(player.log.Has(reason)) << reason;
        EXPECT_TRUE(player.Tap("確認").CanTap("AcceptButton")) << reason;
    };
    player.Tap("SurvayButton");
    OpenPage(player);
    ASSERT_NE(BrowserProcess(), 0);
    // SIGKILL gives the browser no chance to report anything, so the game has to notice the loss
    // itself.
    kill(BrowserProcess(), SIGKILL);
    expectFailure("not running");
    {
        // DISPLAY is unset within this block alone, because the cases after it need the virtual
        // display again.
        const ScopedVariable noDisplay("DISPLAY", std::nullopt);
        player.Tap("AcceptButton");
        expectFailure("no display");
    }
    // The addresses are put together before the loop, which overwrites SurveyUrl on each round.
    const std::pair<std::string, std::string_view> addresses[] = {
        {deployment.SurveyUrl + "missing", "status 404"},
        {"http://127.0.0.1:2/", "g-io-error"},
        // The local game server's certificate is one that the browser does not know.
        {deployment.LookupUrl, "g-tls-error"},
    };
    for (const auto& [url, reason] : addresses) {
        deployment.SurveyUrl = url;
        player.Tap("AcceptButton");
        expectFailure(reason);
    }
    // The reasons are logged, but the token must not appear beside them.
    EXPECT_FALSE(player.log.Has(deployment.SurveyToken));
    EXPECT_EQ(StoredSettings::GetInt(kStatusKey), 1);
}

}  // namespace
}  // namespace velvaro
