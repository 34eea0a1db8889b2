/*
 * Checks the progress bar, the countdown rectangle and the countdown circle by the geometry and
 * text they show after a given value or time. Bars are built from a prefab with YAML fields, set
 * to a value and measured relative to their own corner, so their place on the screen does not
 * matter. The timers run as tasks: a test starts one, lets time pass, and reads the share, the
 * text and whether the task has ended. Cancelling, destruction and values out of range are covered
 * as well.
 */
#include "support/engine/UiTest.h"
#include "widgets/progress/ProgressBar.h"
#include "widgets/progress/ProgressCircle.h"
#include "widgets/progress/ProgressRect.h"

namespace velvaro {
namespace {

class Progress : public UiTest {
protected:
    ProgressBar& MakeBar(std::string_view fields, std::string_view children = "{name: Thumb}") {
        // The bar is 200 by 40, which the expected rectangles are worked out from. The fields land
        // inside the ProgressBar entry, and the children come on top of what the prefab brings.
        return MakeUi(fmt::format(
                          "{{include: Prefabs/UI/Bar, rect: {{size: [200, 40]}}, ProgressBar: {{{}}}, children: [{}]}}",
                          fields, children))
            .Require<ProgressBar>();
    }
    // Measured from the bar's lower left corner.
    static Rect FillOf(const ProgressBar& bar) {
        const Rect fill = bar.GetNode().Find("Fill")->WorldRect();
        const Vec2 corner = bar.GetNode().WorldRect().min;
        // Rounds to whole units so that rectangles can be compared with ==.
        return {glm::round(fill.min - corner), glm::round(fill.max - corner)};
    }
    ProgressRect& MakeTimer() {
        return Instantiate("Prefabs/Common/CookProgressRect", Scene()).Require<ProgressRect>();
    }
};

TEST_F(Progress, ASlicedFillGrowsFromItsEdgeAndMovesTheThumb) {
    struct Case {
        const char* fields;
        float value, stored;
        Rect fill;
        Vec2 thumb;
    };
    // The thumb is placed from the bar's centre: a quarter of 200 is 50, and 50 - 100 = -50. It
    // counts from the left or the bottom whichever edge the fill grows from. Values outside the
    // range are stored clamped, 99 as 20 and 3 as 10. With an inset of 4 the right edge is 196,
    // and the fill begins at 196 - 50 = 146. A maximum of 0 leaves no range to divide by and has
    // to give an empty bar.
    for (const Case& c : std::vector<Case>{
             {"maxValue: 1", .25f, .25f, {{0, 0}, {50, 40}}, {-50, 0}},
             {"minValue: 10, maxValue: 20", 99, 20, {{0, 0}, {200, 40}}, {100, 0}},
             {"minValue: 10, maxValue: 20", 3, 10, {{0, 0}, {0, 40}}, {-100, 0}},
             {"edgeDirection: Right, inset: 4", .25f, .25f, {{146, 0}, {196, 40}}, {-50, 0}},
             {"edgeDirection: Top", .25f, .25f, {{0, 30}, {0, 40}}, {0, -10}},
             {"maxValue: 0", 5, 0, {{0, 0}, {0, 40}}, {-100, 0}},
         }) {
        ProgressBar& bar = MakeBar(fmt::format("thumb: Thumb, {}", c.fields));
        bar.SetValue(c.value);
        EXPECT_EQ(bar.Value(), c.stored) << c.fields;
        EXPECT_EQ(FillOf(bar), c.fill) << c.fields;
        EXPECT_EQ(bar.GetNode().Find("Thumb")->AnchoredPosition(), c.thumb) << c.fields;
    }
}

TEST_F(Progress, ABarWithoutAFillBuildsOneThatIsCut) {
    auto& bar = MakeUi("{rect: {size: [200, 40]}, ProgressBar: {}}").Require<ProgressBar>();
    bar.Init(Image::Type::Filled);
    bar.SetValue(.3f);
    // This type of fill keeps its rectangle and carries the share in the image's fill amount, so
    // measuring its size would say nothing.
    EXPECT_FLOAT_EQ(bar.GetNode().Find("Mask/Fill")->Require<Image>().FillAmount(), .3f);
}

TEST_F(Progress, TheFillFollowsTheMilestonesAndGoesOnBeyondTheLast) {
    ProgressBar& bar = MakeBar("maxValue: 7, enableMutiNode: true, NodesLayout: Nodes", R"(
        {name: Nodes, rect: {stretch: 0}},
        {name: Marker, active: false, Image: {sprite: ui_lock}, ProgressNode: {iconImage: ., arrivedSprite: ui_tick}})");
    bar.GetNode().SetSize({240, 40});
    const auto& marker = bar.GetNode().Find("Marker")->Require<ProgressNode>();
    std::vector<ProgressNode*> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(&bar.AddNewNode(marker, i));
        // The nodes get the values 1, 3 and 5 at 40, 120 and 200, while the bar is 240 wide and
        // ends at 7.
        nodes[i]->NodeValue = 1 + 2 * i;
        nodes[i]->GetNode().SetAnchoredPosition({40 + 80 * i, 0});
    }
    // Asking again for an index that is taken gives back the same node and adds none.
    EXPECT_EQ(&bar.AddNewNode(marker, 1), nodes[1]);

    // The length is interpolated between neighbouring milestones, not over the whole range. 2 lies
    // halfway from 1 to 3, so 40 + 80 / 2 = 80; 6 lies halfway from 5 to the maximum, so 220. 9 is
    // clamped to 7 and fills all 240. The last row goes down again, and a value equal to a
    // milestone counts as reached.
    for (const auto [value, length, reached] :
         {std::tuple{.5f, 20, 0}, {2, 80, 1}, {6, 220, 3}, {9, 240, 3}, {5, 200, 3}}) {
        bar.SetValue(value);
        EXPECT_EQ(FillOf(bar).max.x, length) << value;
        EXPECT_EQ(std::ranges::count_if(nodes, &ProgressNode::IsArrived), reached) << value;
    }
    EXPECT_EQ(nodes[0]->GetNode().Require<Image>().ShownSprite()->name, "ui_tick");
}

TEST_F(Progress, AnAnimatedFillStopsAtTheEndAndJumpsDown) {
    ProgressBar& bar = MakeBar("maxValue: 10");
    int completions = 0;
    // At a speed of 2 the fill covers half of the bar in a quarter of a second, which is 5 of 10.
    // The target of 50 lies beyond the end, so the run must stop at 10 and still report
    // completion.
    bar.Run(bar.FillCoroutine(50, 2, {}, [&] { ++completions; }));
    Seconds(.25);
    EXPECT_NEAR(bar.Value(), 5, .01);
    Seconds(1);
    EXPECT_EQ(bar.Value(), 10);
    // A lower target is taken at once instead of being animated, and the callback runs for it too.
    bar.Run(bar.FillCoroutine(3, 2, {}, [&] { ++completions; }));
    Frames();
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_EQ(completions, 2);
}

TEST_F(Progress, AWorldTimerShrinksCountsAndHides) {
    ProgressRect& timer = MakeTimer();
    const auto countdown = timer.PlayAsync(3, {}, true);
    // The times add up to .3, 1.2, 2.1 and 2.7 of 3 seconds. The text is the remaining time
    // rounded to the nearest second: 1.8 gives "2", and .3 gives "0" although the rectangle still
    // shows a tenth.
    for (const auto [seconds, text, shown] : {std::tuple{.3, "3", .9}, {.9, "2", .6}, {.9, "1", .3}, {.6, "0", .1}}) {
        Seconds(seconds);
        EXPECT_EQ(timer.Content()->GetText(), text);
        EXPECT_NEAR(timer.Shown().x, shown, .01);
    }
    Seconds(.35);
    EXPECT_TRUE(countdown.IsDone());
    EXPECT_FALSE(timer.GetNode().ActiveSelf());
    // The share goes back to full when the timer hides, so the next use does not begin with an
    // empty one.
    EXPECT_EQ(timer.Shown(), Vec2(1));

    // Play takes a share, not seconds, and shows the hidden timer again.
    timer.Play(.5f);
    EXPECT_TRUE(timer.GetNode().ActiveSelf());
    EXPECT_EQ(timer.Shown(), Vec2(.5f, 1));
}

TEST_F(Progress, ACancelledTimerFailsEvenWhenItWentWithItsFurniture) {
    for (const bool destroyed : {false, true}) {
        const Ref<ProgressRect> timer = &MakeTimer();
        CancelSource change;
        auto countdown = timer->PlayAsync(2, change.Token());
        Seconds(1);
        if (destroyed) {
            timer->GetNode().Destroy();
            Frames();
        }
        // In the second round the timer's node is already gone. The task must still end with the
        // exception, or whoever awaits it would wait for good.
        change.Cancel();
        Frames();
        EXPECT_THROW(countdown.Result(), FacilityChangeException);
        // A timer that survives keeps the share it had when it was cancelled: 1 of 2 seconds.
        if (!destroyed) EXPECT_NEAR(timer->Shown().x, .5, .01);
    }
}

TEST_F(Progress, ACircleCountsDownAndGoes) {
    // The dot points Content at the Text on the same node.
    const Ref<Node> node = &Make("{SpriteRenderer: {}, Text: {}, ProgressCircle: {Content: .}}");
    const auto countdown = node->Require<ProgressCircle>().PlayAsync(2);
    Seconds(1);
    EXPECT_EQ(node->Require<Text>().GetText(), "1");
    Seconds(1.1);
    // Unlike the rectangle, which hides, the circle destroys its node, and the Ref then reads as
    // empty.
    EXPECT_FALSE(node);
}

}  // namespace

}  // namespace velvaro
