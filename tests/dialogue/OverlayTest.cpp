/*
 * Checks the overlays with which a script points at a button or a rectangle: which taps they let
 * through, and what ends them. The hand stops the script until its target is really pressed, then
 * closes and lets the script go on, while a box tip ends by its delay or by a command. Play hands
 * the fixture's button to commands that carry a tag, and the tests then tap at screen positions
 * and count the clicks that reach it.
 */
#include "DialogueTest.h"
#include "dialogue/overlays/OlderOverlays.h"
#include "tools/drive/Sight.h"

namespace velvaro {
namespace {

using Overlays = DialogueTest;

TEST_F(Overlays, TheHandLetsOneTapThroughToItsButtonEvenWhileTheDialogShows) {
    int reminders = 0;
    BriselClickThrough::Instance()->SetOutofRangeCallback([&] { ++reminders; });
    Play("[show,0][hand,go][hide,0]好");
    EXPECT_EQ(BriselHand::Instance()->GetNode().Position(), Vec2(288, 712));
    EXPECT_TRUE(Sight::TapPoint(button.GetNode()));

    // The padding comes off the right and the top.
    for (const Vec2 outside : {kElsewhere, Vec2(328, 700), Vec2(250, 722)}) Tap(outside);
    // Two of the points lie on the button, 10 from its right edge at 338 and 10 from its top at
    // 732, but still count as outside.
    EXPECT_EQ(reminders, 3);
    EXPECT_TRUE(system.IsStop());

    // The left and bottom edges have no padding, so the very corner counts. The second tap must
    // not press the button again, nor the last one bring a reminder.
    Tap({238, 692});
    Seconds(.2);
    Tap({238, 692});
    Tap(kElsewhere);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(reminders, 3);
    EXPECT_EQ(Shown(), "好");
    EXPECT_FALSE(IsUp(BriselHand::Instance()));
    EXPECT_FALSE(Sight::TapPoint(button.GetNode()));
}

TEST_F(Overlays, AWrittenRectangleNeedsNoHookAndATagKeepsItsBlanks) {
    // The numbers are the center and the size, so this is the same area as the button's: x from
    // 288 - 50 to 288 + 50.
    Play("[hand_rect,288,712,100,40]好");
    EXPECT_EQ(BriselHand::Instance()->GetNode().Position(), Vec2(288, 712));
    Tap(kElsewhere);
    EXPECT_TRUE(system.IsStop());
    Tap(button.GetNode());
    Seconds(.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown(), "好");

    Play("[hand, end ]");
    EXPECT_THAT(tags, testing::ElementsAre(" end "));
}

TEST_F(Overlays, FollowAButtonThatWasHandedOverWhileItsScreenOpened) {
    // At scale 0 the button has no area when it is handed over. The hand has to follow it later,
    // through its growth and the new screen size.
    button.GetNode().SetScale(0);
    Play("[hand,go]");
    button.GetNode().SetScale(1);
    Screen::SetSize({1152, 2560});
    Frames();
    EXPECT_EQ(BriselHand::Instance()->GetNode().Position(), CenterOf(button.GetNode()));
    Tap(ScreenRect(button.GetNode()).min + 1.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Overlays, ATapThatDidNotPressTheButtonDoesNotCount) {
    Play("[hand,go]");
    // The popup covers the button and takes the first tap, and the disabled button ignores the
    // second. Both fall inside the rectangle, yet the script must stay stopped.
    Node& popup = MakeUi("{rect: {stretch: 0}, Button: {}}");
    popup.Require<Button>().OnClick.Connect(&popup, [&] { popup.Destroy(); });
    Tap(button.GetNode());
    button.SetInteractable(false);
    Tap(button.GetNode());
    EXPECT_TRUE(system.IsStop());

    button.SetInteractable(true);
    Tap(button.GetNode());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(system.IsStop());
}

TEST_F(Overlays, AFingerThatSlidesOutOfTheRectangleReleasesTheButton) {
    Play("[hand,go]");
    Input::Current().PointerDown(CenterOf(button.GetNode()));
    Frames();
    EXPECT_EQ(button.CurrentState(), Button::State::Pressed);
    // The release lies outside the rectangle but must still reach the button, or it would stay
    // pressed.
    Input::Current().PointerUp(kElsewhere);
    Frames();
    EXPECT_EQ(button.CurrentState(), Button::State::Normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Overlays, ARectangleOpenedByTheTappedControlStaysOpen) {
    BriselClickThrough& blocker = *BriselClickThrough::Instance();
    std::string steps;
    button.OnClick.Connect(&button, [&] {
        // Runs while the first tap is still being handled; the fixture's own handler has already
        // made clicks 1. Finishing the first rectangle must not close the one opened here.
        if (clicks == 1) blocker.SetRect(button, [&] { steps += '2'; }, 0, true);
    });
    blocker.SetRect(button, [&] { steps += '1'; }, 0, true);
    Tap(button.GetNode());
    EXPECT_TRUE(IsUp(&blocker));
    Tap(button.GetNode());
    EXPECT_EQ(steps, "12");
    EXPECT_FALSE(IsUp(&blocker));
}

TEST_F(Overlays, AHighlightLastsItsDelayOrUntilItIsHidden) {
    const Node& hole = *BriselMask::Instance()->GetNode().Find("Hole");
    const Node& frame = BriselBoxTip::Instance()->GetNode();
    Play("[boxTip,it]甲[wait,500][boxTip_rect,300,600,120,60,0]乙[l][boxTip_hide]");
    // The hole is 5 larger than the button on each side: 238 - 5 = 233 and 732 + 5 = 737.
    EXPECT_EQ(ScreenRect(hole), (Rect{{233, 687}, {343, 737}}));
    Frames(23);
    EXPECT_NEAR(frame.Size().x, 100 + 65 + 10, .1f);
    Tap(button.GetNode());
    // Without a written delay the highlight holds the line for about two seconds: 23 frames and
    // 1.4 seconds are too few, .3 more are enough.
    Seconds(1.4);
    EXPECT_EQ(Shown(), "");
    Seconds(.3);
    EXPECT_EQ(Shown(), "甲");
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_EQ(clicks, 0);

    // A delay of 0 means no end by time: the line goes on typing and the frame stays until
    // boxTip_hide.
    Seconds(5);
    EXPECT_EQ(Shown(), "甲乙");
    EXPECT_TRUE(frame.ActiveSelf());
    system.Next();
    Frames(2);
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_EQ(hole.Require<Image>().Alpha(), 0);
}

TEST_F(Overlays, ThePanelMovesOffWhatIsHighlighted) {
    Play("[show,0][boxTip_rect,288,100,200,80,0]看[w]");
    Seconds(.5);
    const Rect panel = ScreenRect(*Dialog().Search("DialogPanel"));
    // The highlight covers y 60 to 140, so the panel has to make room without leaving the screen
    // at the top.
    EXPECT_FALSE(panel.Overlaps(Rect::Around({288, 100}, {200, 80})));
    EXPECT_LT(panel.max.y, Screen::Size().y);
}

TEST_F(Overlays, TheOlderOnesStillPassTaps) {
    Node& bubbler = MakeUi("{rect: {stretch: 0}, HitArea: {}, EventBubbler: {}}");
    Tap(button.GetNode());
    EXPECT_EQ(clicks, 1);
    bubbler.Destroy();

    MakeUi(R"({rect: {stretch: 0}, HandMask: {Hole: Hole, Overlay: Overlay, Hand: Hand}, children: [
        {name: Hole, Image: {enabled: false}}, {name: Overlay, rect: {stretch: 0}, InvertedMask: {hole: Hole}}, {name: Hand}]})");
    int done = 0;
    HandMask::Instance()->SetRect(button, [&] { ++done; }, 5, 5);
    Tap(kElsewhere);
    EXPECT_EQ(done, 0);
    Tap(button.GetNode());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsUp(HandMask::Instance()));
}

}  // namespace
}  // namespace velvaro
