/*
 * Drives the recycling list, its grid mode, the paging carousel and nested scroll views with
 * simulated drags, and compares which entry stands where. The fixture builds a view from YAML
 * around one template cell, sets the count and runs a frame so that cells are placed. Row then
 * reads the pool back as pairs of position and text, which shows both a misplaced cell and one
 * with stale content. Expected positions follow from the cell side of 200 plus the spacing.
 */
#include "support/engine/UiTest.h"
#include "widgets/lists/QMListView.h"
#include "widgets/lists/ScrollPageView.h"

#include "engine/ui/Text.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Lists : UiTest {
    Lists() { Screen::SetSize({1152, 2048}); }

    // Its cells are 200 a side and show their index.
    template <class View = QMListView>
    View& MakeView(Vec2 size, std::string_view component) {
        // Doubled braces come out as single ones, so the three empty pairs take the width, the
        // height and the component's YAML. The component text must be a whole entry, such as
        // "QMListView: {...}".
        return MakeUi(fmt::format(R"(
rect: {{size: [{}, {}]}}
scale: 0.5
{}
children: [{{name: Cell, rect: {{size: [200, 200]}}, ScrollRectCell: {{}}, Text: {{}}}}])",
                                  size.x, size.y, component))
            .Require<View>();
    }
    QMListView& MakeList(Vec2 size, std::string_view fields, int count) {
        QMListView& list = MakeView(size, fmt::format("QMListView: {{cellPrefabs: [Cell], {}}}", fields));
        list.SetCellsCount(count);
        // Cells are placed during a frame, so Row would have nothing reliable to read before this
        // one.
        Frames(1);
        return list;
    }
    // The distance is in screen pixels, yet the tests read it as list units: a drag of 450 is
    // expected to scroll by 450. That holds for the screen size and the scale of 0.5 chosen above,
    // so change these together.
    void Scroll(Component& view, Vec2 by) { Drag(CenterOf(view.GetNode()), CenterOf(view.GetNode()) + by, 10, 60); }
    static CellPool& Pool(Component& view) { return view.GetNode().Require<CellPool>(); }
    // What each shown cell says, by the place of its centre.
    static std::vector<std::pair<int, std::string>> Row(Component& view, int axis = 0) {
        // The map sorts by coordinate. On the vertical axis, where places are negative, front() is
        // therefore the lowest line and back() the highest.
        std::map<int, std::string> row;
        for (const auto& cell : Pool(view).Cells()) {
            const Node& node = cell->GetNode();
            // Cells that share a place on the axis are joined in pool order, so a grid column
            // holding entries 0 and 3 reads "0 3 ". Hidden cells stay in the pool and are left out
            // here.
            if (node.ActiveSelf()) row[RoundToInt(node.AnchoredPosition()[axis])] += node.Get<Text>()->GetText() + " ";
        }
        return {row.begin(), row.end()};
    }
};

TEST_F(Lists, ACellThatLeavesTheViewComesBackAtTheOtherEnd) {
    QMListView& list = MakeList({1000, 200}, "spacing: 10", 20);
    const auto start = Row(list);
    // A step is 200 + 10, and the first centre lies at 10 + 100 = 110. The view of 1000 touches
    // five steps, and a sixth cell stands ready beyond its edge.
    EXPECT_THAT(start, ElementsAre(Pair(110, "0 "), Pair(320, "1 "), Pair(530, "2 "), Pair(740, "3 "), Pair(950, "4 "),
                                   Pair(1160, "5 ")));
    EXPECT_EQ(Pool(list).View().Content()->Size().x, 4200);
    // Cell 0 ends at 210, so 215 takes it just out of view. Entry 6 then belongs at 110 + 6 * 210
    // = 1370.
    Scroll(list, {-215, 0});
    EXPECT_THAT(Row(list).back(), Pair(1370, "6 "));
    // Proves the reuse: entry 6 is shown by the very cell that showed entry 0.
    EXPECT_EQ(list.CellAt(6)->ObjIndex(), 0);
    Scroll(list, {215, 0});
    EXPECT_EQ(Row(list), start);
}

TEST_F(Lists, ThePoolGrowsOnlyUntilItCoversTheView) {
    QMListView& list = MakeList({200, 1000}, "spacing: 50, direction: Vertical", 20);
    // Steps of 250 fit the 1000 exactly four times, and one spare cell makes five.
    EXPECT_EQ(Row(list, 1).size(), 5u);
    // One unit past a whole step, the view touches five steps, 1 to 5. With the spare that takes
    // six cells, one more than the pool had, so it has to grow. Entry 6 lies at -(150 + 6 * 250) =
    // -1650.
    Scroll(list, {0, 251});
    EXPECT_THAT(Row(list, 1), ElementsAre(Pair(-1650, "6 "), Pair(-1400, "5 "), Pair(-1150, "4 "), Pair(-900, "3 "),
                                          Pair(-650, "2 "), Pair(-400, "1 ")));
}

TEST_F(Lists, TenThousandEntriesNeedNoMoreCellsThanAHundredAndJumpsLeaveNoStaleCell) {
    for (const char* fields : {"direction: Vertical", "direction: Vertical, gridMode: true", "gridMode: true"}) {
        std::set<size_t> cellCounts;
        for (const int count : {100, 10'000}) {
            QMListView& list = MakeList({500, 800}, fields, count);
            // Jumps far ahead, to entry 8 of 100 or 833 of 10,000, and then back to 3, so that
            // cells are reassigned in both directions.
            for (const int index : {count / 12, 3}) {
                list.Run(list.ScrollToCell(index));
                Frames(3);
                ASSERT_TRUE(list.CellAt(index)) << fields;
                EXPECT_TRUE(list.GetNode().WorldRect().Contains(list.CellAt(index)->GetNode().Position())) << fields;
                // Looks at hidden cells too, since a stale text there would show as soon as the
                // cell does.
                for (const auto& cell : Pool(list).Cells())
                    EXPECT_EQ(cell->GetNode().Get<Text>()->GetText(), std::to_string(cell->Index()));
            }
            cellCounts.insert(Pool(list).Cells().size());
        }
        // One distinct size means that both counts made do with the same number of cells.
        EXPECT_EQ(cellCounts.size(), 1u) << fields;
    }
}

TEST_F(Lists, AGlideLandsExactlyOnItsSixteenthFrame) {
    QMListView& list = MakeList({1000, 200}, "spacing: 10", 20);
    // The way is 5 * 210 = 1050 units, which at 4000 a second takes .2625 seconds, or 15.75 frames
    // at 60 a second. The glide must end on the target instead of overshooting with the last whole
    // frame.
    Task<> glide = list.ScrollToCell(5, 4000);
    Frames(16);
    EXPECT_FALSE(glide.IsDone());
    Frames(1);
    EXPECT_TRUE(glide.IsDone());
    // The content of 4200 can move by 4200 - 1000 = 3200, and 1050 / 3200 = .328125.
    EXPECT_FLOAT_EQ(Pool(list).View().NormalizedPosition().x, .328125f);
}

TEST_F(Lists, GridsRecycleWholeLinesAndHideWhatLiesPastTheLastEntry) {
    // A width of 500 holds two cells, so 13 entries make seven lines and the last line has one
    // entry.
    QMListView& down = MakeList({500, 800}, "direction: Vertical, gridMode: true", 13);
    Scroll(down, {0, 300});
    EXPECT_THAT(Row(down, 1).front(), Pair(-1100, "10 11 "));
    Scroll(down, {0, 200});
    EXPECT_THAT(Row(down, 1).front(), Pair(-1300, "12 "));

    QMListView& sideways = MakeList({700, 450}, "gridMode: true", 5);
    // A height of 450 holds two rows, and five entries need three columns. Entries run along the
    // rows, which puts 3 under 0 and leaves nothing under 2.
    EXPECT_THAT(Row(sideways), ElementsAre(Pair(100, "0 3 "), Pair(300, "1 4 "), Pair(500, "2 ")));
    // Twenty entries make ten columns, so the second row now starts with 10 and cells already
    // shown must change their entry. Column 5 holds 5 and 15.
    sideways.SetCellsCount(20);
    Scroll(sideways, {-250, 0});
    EXPECT_THAT(Row(sideways).back(), Pair(1100, "5 15 "));
}

TEST_F(Lists, AListWithoutATemplateComplainsAndStaysEmpty) {
    for (const auto& [fields, complaint] :
         {std::pair{"", "Cell prefab 不能为空！"}, {"gridMode: true", "tempCell不能为空！"}}) {
        QMListView& list = MakeView({500, 500}, fmt::format("QMListView: {{{}}}", fields));
        list.SetCellsCount(3);
        // A scroll on the list that stayed empty must not fail either.
        list.Run(list.ScrollToCell(1));
        Frames(2);
        EXPECT_TRUE(log.Has(complaint));
        EXPECT_FALSE(list.CellAt(0));
    }
}

TEST_F(Lists, AResizedViewIsFilledAgainWhereItWas) {
    QMListView& list = MakeList({200, 400}, "direction: Vertical, gridMode: true", 20);
    Scroll(list, {0, 450});
    list.GetNode().SetSize({200, 1000});
    Frames(2);
    EXPECT_NEAR(Pool(list).Scrolled(), 450, 1);
    EXPECT_TRUE(list.CellAt(2) && list.CellAt(7));
}

TEST_F(Lists, ALoopingCarouselSnapsToWholePagesAcrossTheSeam) {
    auto& pages = MakeView<ScrollPageView>({200, 200}, "ScrollPageView: {cellPrefabs: [Cell], LoopMode: true}");
    pages.SetCellCount(3, 0);
    Frames(2);
    // The rows build on each other, each starting from the page the last one left. A drag of 60
    // falls back to the same page, and one of 130, more than half of the 200, turns it. 130 from
    // page 0 goes over the seam to 2, and -130 from there returns to 0.
    for (const auto& [drag, page] : {std::pair{60, 0}, {130, 2}, {-130, 0}, {-130, 1}, {-60, 1}}) {
        Scroll(pages, {drag, 0});
        // The page is already decided when the drag ends, while the snap still needs the time
        // below.
        EXPECT_EQ(pages.CurPage(), page);
        Seconds(.15);
        EXPECT_EQ(pages.Scrolled(), page * 200);
        EXPECT_EQ(CenterOf(pages.CellAt(page)->GetNode()), CenterOf(pages.GetNode()));
    }
    Input::Current().Wheel(CenterOf(pages.GetNode()), {0, -1});
    Seconds(1);
    EXPECT_EQ(pages.Scrolled(), pages.CurPage() * 200) << "the wheel leaves no page half shown";
}

TEST_F(Lists, ANestedViewHandsACrosswiseDragToTheOuterOne) {
    Node& outer = MakeUi(R"(
rect: {size: [400, 400]}
ScrollRect: {content: Page, inertia: false}
children:
  - name: Page
    rect: {size: [400, 2000]}
    children:
      - name: Inner
        rect: {size: [400, 200]}
        ScrollRectEx: {content: Strip, horizontal: true, vertical: false, inertia: false}
        children: [{name: Strip, rect: {size: [2000, 200]}}])");
    const Vec2 center = CenterOf(outer);
    // The drag leans sideways, so the inner view must take all of it: the 40 upwards may not move
    // the page. The limits of 50 leave room for the stretch that passes before a drag is
    // recognised.
    Drag(center, center + Vec2(-200, 40));
    EXPECT_LT(outer.Search("Strip")->AnchoredPosition().x, -50);
    EXPECT_EQ(outer.Search("Page")->AnchoredPosition().y, 0);
    // Can be compared exactly later because inertia is off and the strip stands still once
    // released.
    const Vec2 strip = outer.Search("Strip")->AnchoredPosition();
    Drag(center, center + Vec2(40, 200));
    EXPECT_GT(outer.Search("Page")->AnchoredPosition().y, 50);
    EXPECT_EQ(outer.Search("Strip")->AnchoredPosition(), strip);
}

}  // namespace
}  // namespace velvaro
