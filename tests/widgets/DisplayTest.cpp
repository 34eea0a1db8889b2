/*
 * Tests small display widgets at chosen moments of virtual time, so that values halfway through a
 * change can be checked as well as final ones. Components are mostly set up through short YAML
 * templates, and UiTest serves as the fixture without additions.
 */
#include "engine/core/Build.h"
#include "engine/core/Random.h"
#include "support/engine/UiTest.h"
#include "widgets/SceneSingleton.h"
#include "widgets/display/ChangeSpriteTextColorOutlineColorButton.h"
#include "widgets/display/RedDotIcon.h"
#include "widgets/display/TextNumberMarquee.h"
#include "widgets/display/TextWriter.h"
#include "widgets/display/TimeAgoExtensions.h"

namespace velvaro {
namespace {

using Display = UiTest;

TEST_F(Display, ANumberRollsToItsEnd) {
    Node& node = MakeUi("{Text: {text: unset}, TextNumberMarquee: {text: ., UseFormat: true}}");
    auto& number = node.Require<TextNumberMarquee>();
    // A reference to the component's own text, so the checks below read its present value.
    const std::string& shown = node.Require<Text>().GetText();
    EXPECT_EQ(shown, "unset");
    number.SetNumber(1000, 2000);
    Seconds(1);
    // Halfway through a roll of two seconds: 1000 plus half of the 1000 between the ends.
    EXPECT_EQ(shown, "1,500");
    Seconds(1.1);
    EXPECT_EQ(shown, "2,000");

    number.SetNumber(0, 50);
    // The second call must replace the first. A roll to 50 still under way would show 25 after
    // this second.
    number.SetNumber(0, 7, 0);
    Seconds(1);
    EXPECT_EQ(shown, "7");
}

TEST_F(Display, AgesAreWordedInTheirLargestUnit) {
    using namespace std::chrono;
    // Pairs such as 179 seconds and 3 minutes stand on either side of a change of unit. Ages round
    // down: with months of 30 days, 59 days are 1 month and 364 days are 12. A time in the future
    // counts as just now.
    const std::map<seconds, std::string> cases = {{-1h, "剛剛"},          {179s, "剛剛"},        {3min, "3 分鐘以前"},
                                                  {59min, "59 分鐘以前"}, {60min, "1 小時以前"}, {23h, "23 小時以前"},
                                                  {24h, "1 天前"},        {days(29), "29 天前"}, {days(59), "1 月前"},
                                                  {days(364), "12 月前"}, {days(730), "2 年前"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeAgoExtensions::TimeAgo(Clock::LocalNow() - span), text);
}

TEST_F(Display, AStarSwingsBetweenItsScales) {
    Random::Rig(.5);
    const Node& star = MakeUi("StarBlinking: {}");
    std::vector<float> scales;
    // The first and last of the 87 samples lie 86 frames apart, about 1.43 seconds.
    for (int i = 0; i < 87; ++i, Frames()) scales.push_back(star.Scale().x);
    EXPECT_NEAR(std::ranges::min(scales), .28, .01);
    EXPECT_NEAR(std::ranges::max(scales), 1, .01);
    EXPECT_NEAR(scales.back(), scales.front(), .02) << "one period at speed 1";
}

TEST_F(Display, SideBarsCoverWhatLiesBesideTheDesignWidth) {
    Node& canvas = Make(
        "{Canvas: {}, BlackCanvas: {Left: L, Right: R}, children: [{name: L, rect: {pivot: [1, 0.5], anchor: [0.5, "
        "0.5]}}, {name: R}]}");
    Frames();
    // The screen is 200 pixels wider than the design width of 576, which leaves 100 on each side.
    // The right bar starts 288, half of 576, from the middle.
    Screen::SetSize({776, 1024});
    Frames();
    EXPECT_EQ(canvas.Find("L")->WorldRect(), (Rect{{0, 0}, {100, 1024}}));
    EXPECT_EQ(canvas.Find("R")->AnchoredPosition().x, 288);
}

TEST_F(Display, TheTypewriterShowsWholeCharacters) {
    Node& node = MakeUi("{Text: {}, TextWriter: {}}");
    Text& text = node.Require<Text>();
    node.Require<TextWriter>().AddWriter(text, "貓咪咖啡", .1f);
    // The first character shows at once and the second after .1 seconds. Each takes three bytes in
    // UTF-8, so counting bytes would cut one apart.
    Seconds(.15);
    EXPECT_EQ(text.GetText(), "貓咪");
    Seconds(1);
    EXPECT_EQ(text.GetText(), "貓咪咖啡");
    // An empty text with no delay must clear what the last writer left.
    node.Require<TextWriter>().AddWriter(text, "", 0);
    Seconds(.2);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(Display, AStateButtonChangesItsLookAndChangesBack) {
    Node& node = MakeUi("include: Prefabs/UI/StateButton");
    // Disabled comes first, so the second pass proves that the enabled look returns.
    for (const bool enabled : {false, true}) {
        node.Require<Button>().SetInteractable(enabled);
        EXPECT_EQ(node.Require<Image>().ShownSprite()->name, enabled ? "ui_button_green" : "ui_button_disabled");
        EXPECT_EQ(node.GetInChildren<Text>()->OutlineColor(),
                  enabled ? Color::Bytes(28, 105, 21) : Color::Bytes(103, 53, 40));
    }
}

TEST_F(Display, ARedDotShowsTheLastTriggerHeard) {
    // Sent before the icon exists, so the dot must still be off when it is checked.
    RedDotEventSender::Trigger(RedDotType::Research, true);
    Node& node = MakeUi(
        "{RedDotIconManager: {RedDotIcons: [~, ~, ~, ~, .]}, RedDotIcon: {iconNode: Dot}, children: [{name: Dot}]}");
    const Node& dot = *node.Find("Dot");
    EXPECT_FALSE(dot.ActiveSelf());
    PressKey(Key::N);
    // The N key lights the dot only in builds that have the debug controls.
    EXPECT_EQ(dot.ActiveSelf(), Build::HasDebugControls());
    RedDotEventSender::Trigger(RedDotType::Research, false);
    // Neither another type nor, once the manager is disabled, a Research trigger may light the dot
    // again.
    RedDotEventSender::Trigger(RedDotType::OrderMenu, true);
    node.Require<RedDotIconManager>().SetEnabled(false);
    RedDotEventSender::Trigger(RedDotType::Research, true);
    EXPECT_FALSE(dot.ActiveSelf());
}

TEST_F(Display, ASecondSingletonDestroysItself) {
    // A type local to the test, so no other code can have set its instance.
    struct Only : SceneSingleton<Only> {};
    const Ref<Only> first = &Scene().AddChild("First").Add<Only>();
    const Ref<Only> second = &Scene().AddChild("Second").Add<Only>();
    Frames();
    EXPECT_EQ(Only::Instance().Get(), first.Get());
    EXPECT_FALSE(second);
}

}  // namespace

}  // namespace velvaro
