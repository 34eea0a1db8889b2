/*
 * Scrolls a plain view and a recycling list by drag, fling, wheel and code, and checks where the
 * content comes to stand. The plain view shows 400 of 2000, which leaves 1600 to scroll, and
 * Distance runs from 0 at the top to 1600 at the end. The recycling list holds 500 numbers, each
 * equal to its index, so that the number in a cell tells which item it shows.
 */
#include <numeric>
#include "engine/ui/RecyclingScrollView.h"

#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

constexpr Vec2 kMiddle{288, 512};

class Scrolling : public UiTest {
protected:
    // A view 400 high on a content 2000 high.
    ScrollRect& MakeView(std::string_view fields = {}) {
        const std::string yaml =
            fmt::format("{{ScrollRect: {{content: C, {}}}, {}}}", fields,
                        "rect: {size: 400}, children: [{name: C, rect: {anchor: top, size: [400, 2000]}}]");
        return MakeUi(yaml).Require<ScrollRect>();
    }
    static float Distance(const ScrollRect& view) { return view.Content()->AnchoredPosition().y; }
};

TEST_F(Scrolling, TheContentFollowsThePointerAlongItsAxisAtAnyScale) {
    Screen::SetSize({1152, 2048});
    ScrollRect& view = MakeView();
    Vec2 reported{};
    view.OnValueChanged.Connect(&view, [&](Vec2 position) { reported = position; });
    // At a scale of 2 the 800 pixels are 400 units, and the 90 sideways count for nothing. The
    // drag must end without speed, as coasting would add to the 400. The reported position falls
    // from 1 at the top to 0 at the end: 1 - 400 / 1600 = .75.
    Drag(kMiddle * 2.f, kMiddle * 2.f + Vec2{90, 800}, 10, 60);
    Seconds(1);
    EXPECT_EQ(view.Content()->AnchoredPosition(), Vec2(0, 400));
    EXPECT_FLOAT_EQ(reported.y, .75f);

    view.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Distance(view), 1600);
}

TEST_F(Scrolling, AFlingCoastsUntilItRestsOrIsTouched) {
    ScrollRect& view = MakeView();
    Drag(kMiddle, kMiddle + Vec2{0, 100});
    Seconds(4);
    const float rest = Distance(view);
    // 100 come from the pointer, the rest from coasting.
    EXPECT_GT(rest, 250);
    EXPECT_EQ(view.Velocity(), Vec2{});

    Drag(kMiddle, kMiddle + Vec2{0, 100});
    Tap(kMiddle);
    Seconds(1);
    // The second drag's 100 and less than 20 of coasting before the tap stopped it.
    EXPECT_LT(Distance(view), rest + 120);
}

TEST_F(Scrolling, TheEndsGiveWayAsTheMovementTypeSays) {
    // Pulled 200 past the top, an elastic view gives way by less than half of that and springs
    // back. Inertia is off, so that no coasting mixes with the return.
    const std::tuple<const char*, float, float> cases[] = {
        {"Elastic", -86.3f, 0}, {"Clamped", 0, 0}, {"Unrestricted", -200, -200}};
    for (const auto& [type, pulled, released] : cases) {
        // The views of earlier rounds stay, but the newest lies on top and takes the pointer.
        const ScrollRect& view = MakeView(fmt::format("movementType: {}, inertia: false", type));
        Input::Current().PointerDown(kMiddle);
        Input::Current().PointerMove(kMiddle - Vec2{0, 200});
        Frames();
        EXPECT_NEAR(Distance(view), pulled, .1) << type;
        Input::Current().PointerUp(kMiddle - Vec2{0, 200});
        Seconds(1);
        EXPECT_NEAR(Distance(view), released, .001) << type;
    }
}

TEST_F(Scrolling, TheWheelStopsAtTheEnds) {
    const ScrollRect& view = MakeView();
    // A notch is 70, so 100 of them would go 7000 and have to stop at an end. The pairs run in
    // order on one view.
    for (const auto& [notches, distance] : {std::pair{-2, 140}, {-100, 1600}, {100, 0}}) {
        Input::Current().Wheel(kMiddle, {0, notches});
        Frames();
        EXPECT_EQ(Distance(view), distance);
    }
}

// The context that a list shares with its cells: a cell adds to cells once, when it is
// initialized, and to fills whenever it is given an item.
struct Tally {
    int cells = 0;
    int fills = 0;
};

class NumberCell : public RecyclingCell<int, Tally> {
public:
    int number = 0;

private:
    void Initialize() override { ++Context().cells; }
    void UpdateContent(const int& item) override {
        number = item;
        ++Context().fills;
    }
};

class NumberList : public RecyclingScrollView<int, Tally> {};

VELVARO_COMPONENT(NumberCell);
VELVARO_COMPONENT(NumberList);

class Recycling : public UiTest {
protected:
    // The list member has its initializer, so it is ready before this body runs.
    Recycling() {
        std::vector<int> numbers(500);
        std::iota(numbers.begin(), numbers.end(), 0);
        list.UpdateContents(numbers);
        Frames();
    }

    // The number that shows at a height of the screen, or -1.
    int NumberAt(float y) {
        for (const NumberCell* cell : list.GetNode().GetAllInChildren<NumberCell>()) {
            if (ScreenRect(cell->GetNode()).Contains({288, y})) return cell->number;
        }
        return -1;
    }

    // It reaches from 312 to 712 on the screen.
    NumberList& list = MakeUi(R"({rect: {size: 400}, NumberList: {cellPrefab: Cell, cellSize: 90, spacing: 10},
        children: [{name: Cell, rect: {size: [400, 90]}, NumberCell: {}}]})")
                           .Require<NumberList>();
};

TEST_F(Recycling, AFewCellsShowALongListAndAreFilledOnlyAsTheyAppear) {
    // Scrolls by 350. At 100 for each item with its spacing, the view now spans 350 to 750, which
    // is items 3 to 7 in 5 cells. Items 0 to 7 were each filled once, 8 in all.
    Drag({288, 350}, {288, 700}, 10, 60);
    EXPECT_EQ(NumberAt(700), 3);
    EXPECT_EQ(NumberAt(320), 7);
    EXPECT_EQ(list.Context().cells, 5);
    EXPECT_EQ(list.Context().fills, 8);
    EXPECT_EQ(list.CellAt(0), nullptr);

    // The shorter list takes the view back to the top, and the height 450 would need a third item.
    list.UpdateContents({41, 42});
    EXPECT_EQ(NumberAt(700), 41);
    EXPECT_EQ(NumberAt(450), -1);
}

TEST_F(Recycling, JumpsAndScrollsAlignTheItemAsFarAsTheListReaches) {
    list.JumpTo(200, .5f);
    EXPECT_EQ(CenterOf(list.CellAt(200)->GetNode()), kMiddle);
    // The last item cannot rise to the top, as nothing follows it, and rests at the lower edge.
    list.JumpTo(499, 0);
    EXPECT_EQ(NumberAt(320), 499);

    list.JumpTo(0, 0);
    const Task<> scroll = list.ScrollTo(100, 1, 0);
    Seconds(.5);
    // Half of the time has brought half of the way.
    EXPECT_EQ(NumberAt(700), 50);
    EXPECT_FALSE(scroll.IsDone());
    // Makes 1.05 seconds, just beyond the scroll's one.
    Seconds(.55);
    EXPECT_EQ(NumberAt(700), 100);
    EXPECT_TRUE(scroll.IsDone());
}

}  // namespace
}  // namespace velvaro
