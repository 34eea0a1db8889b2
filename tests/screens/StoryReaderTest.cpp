/*
 * Plays story sections in the reader, opened directly rather than through the story screens.
 * Waiting for a line of text or for the manager's waiting state brings a section to a known point,
 * after which it is read on, skipped or left. Coins and open layers then tell whether it finished
 * once, paid once and closed.
 */
#include "dialogue/BriselManager.h"
#include "engine/ui/Input.h"
#include "screens/story/BriselLayer.h"
#include "support/app/Player.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr int kFirstSectionCoins = 200;

void Open(Player& player, const std::string& section) {
    BriselLayer::Open(section);
    player.Wait(.5);
}

TEST(StoryReader, TapsLeadThroughASectionWhichPaysOnlyTheFirstTime) {
    Player player{Saves::AfterTutorial()};
    Open(player, "Section_101");
    player.Until("居然又開了！").Wait(.2).TapAt({288, 800}).Until("里長伯");
    EXPECT_TRUE(player.Sees("靠窗的位子"));
    player.ReadOn().Wait(1);
    EXPECT_FALSE(player.Find("BriselLayer"));
    EXPECT_TRUE(player.Sees("靠窗的位子") && player.Sees("200"));
    EXPECT_EQ(player.Relaunch().Coins(), kFirstSectionCoins);

    Open(player, "Section_101");
    player.Tap("跳過").Wait(1);
    EXPECT_FALSE(player.Sees("靠窗的位子"));
    EXPECT_EQ(player.Coins(), kFirstSectionCoins);
}

TEST(StoryReader, FinishesOnceWhenSkipAndBackArriveTogetherAndTheNextStoryPlays) {
    Player player{Saves::AfterTutorial()};
    // A layer beneath the reader catches a double finish: a second pop would remove it too, and
    // the count below would be 0.
    PushScene::PushLayer(&PushScene::Instance()->GetNode().AddChild("Below"));
    Open(player, "Section_101");
    player.Until([] { return BriselManager::Default().IsWaitingForNext(); });

    Input& input = Input::Current();
    input.PointerDown(player.CenterOf("SkipButton"));
    input.PointerUp(player.CenterOf("SkipButton"));
    // No wait stands between the button press, the back key and this direct call, so three
    // requests to finish compete. One closing and one payment of 200 may result.
    player.Find("BriselLayer")->Require<BriselLayer>().OnKeyBackPressed();
    player.Find("BriselLayer")->Require<BriselLayer>().OnSkipBtnClicked();
    player.Wait(1);
    EXPECT_EQ(PushScene::Instance()->Layers().size(), 1);
    EXPECT_EQ(player.Coins(), kFirstSectionCoins);

    player.Wait(2).Back().Wait(5);
    Open(player, "Section_102");
    player.Until("黑色的抱枕。", 5).Back().Wait(1);
    EXPECT_FALSE(player.Find("BriselLayer"));
}

TEST(StoryReader, ClosesAtOnceOnAnUnknownSection) {
    Player player{Saves::AfterTutorial()};
    Open(player, "Nosuch");
    EXPECT_TRUE(player.log.Has("ReadTextFromStoryData failed."));
    EXPECT_FALSE(player.Find("BriselLayer") || player.Find("BriselClickThrough"));
}

}  // namespace
}  // namespace velvaro
