/*
 * Checks where layout puts nodes and how often it runs: the column on screens of several shapes,
 * children in groups, fitters around growing text. Trees are built from YAML, changed, and
 * measured after a frame or a rebuild by hand. Sizes are in UI units, while ScreenRect gives
 * pixels, which differ by the column's scale.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

using Layout = UiTest;

// A child's rectangle, from its parent's lower left corner.
Rect Within(const Node& parent, int child) {
    const Rect rect = parent.Children()[child]->WorldRect();
    return {rect.min - parent.WorldRect().min, rect.max - parent.WorldRect().min};
}

// Sits on a node beside its layout group and counts how often that node is laid out.
class LayoutCounter : public Component {
public:
    int steps = 0;

private:
    void OnLayout() override { ++steps; }
};

TEST_F(Layout, TheColumnKeepsItsWidthAndStaysCentredOnAnyScreen) {
    // The scale is the smaller of width / 576 and height / 1024, and the column's height is the
    // screen's divided by it, at most 1344. So 1152 x 2560 gives 2 and 1280, while 576 x 2000
    // gives 1 and leaves bars above and below.
    const struct {
        Vec2 screen;
        float height, scale;
    } cases[] = {{{576, 1024}, 1024, 1}, {{1152, 2560}, 1280, 2}, {{576, 2000}, 1344, 1}, {{1920, 512}, 1024, .5f}};
    const Node& column = Column();
    for (const auto& [screen, height, scale] : cases) {
        Screen::SetSize(screen);
        Frames();
        EXPECT_EQ(column.Size(), Vec2(576, height));
        EXPECT_EQ(ScreenRect(column), Rect::Around(screen / 2.f, column.Size() * scale));
    }
}

TEST_F(Layout, ACanvasThatIsMovedIntoAnotherFillsItsParent) {
    // With a scale of 2, a canvas that applied its own scale again inside the column would come
    // out too large.
    Screen::SetSize({1152, 2048});
    Node& dialog = Make("Canvas: {}");
    dialog.SetParent(Column());
    Frames();
    EXPECT_EQ(ScreenRect(dialog), ScreenRect(Column()));
}

TEST_F(Layout, GroupsPlaceTheirChildren) {
    // The rectangle is the second child's. In the first case 3 * 40 + 2 * 10 = 140 leaves 30 on
    // either side, so it starts at 30 + 50 = 80. Expanded, each child gets (200 - 20) / 3 = 60. In
    // the first grid 90 + 10 + 90 = 190 fits one row.
    const std::pair<const char*, Rect> cases[] = {
        {"HorizontalLayout: {spacing: 10}", {{80, 40}, {120, 60}}},
        {"HorizontalLayout: {alignment: TopLeft, padding: [5, 0, 0, 8]}", {{45, 72}, {85, 92}}},
        {"HorizontalLayout: {spacing: 10, expandWidth: true, expandHeight: true}", {{70, 0}, {130, 100}}},
        {"VerticalLayout: {alignment: BottomRight, spacing: 4}", {{160, 24}, {200, 44}}},
        {"GridLayout: {cellSize: [90, 30], spacing: 10, alignment: TopLeft}", {{100, 70}, {190, 100}}},
        {"GridLayout: {cellSize: 20, columns: 1, alignment: Top}", {{90, 60}, {110, 80}}},
    };
    for (const auto& [group, second] : cases) {
        // The second child's pivot must not shift it, and the last two, inactive or ignoring the
        // layout, take no room.
        const Node& node = MakeUi(fmt::format("{{{}, {}}}", group, R"(rect: {size: [200, 100]}, children: [
            {rect: {size: [40, 20]}}, {rect: {size: [40, 20], pivot: [0, 1]}}, {rect: {size: [40, 20]}},
            {rect: {size: 30}, active: false}, {rect: {size: 30}, LayoutElement: {ignoreLayout: true}}])"));
        EXPECT_EQ(Within(node, 1), second) << group;
    }
}

TEST_F(Layout, NestedFittersFollowTheirContentInOneStep) {
    Node& list = MakeUi(R"(
        rect: {size: [200, 0]}
        VerticalLayout: {expandWidth: true, spacing: 10}
        ContentSizeFitter: {height: true}
        children:
          - VerticalLayout: {padding: 12, expandWidth: true, controlHeight: true}
            ContentSizeFitter: {height: true}
            children: [{name: Words, Text: {text: 喵, size: 20}}]
          - {name: Foot, rect: {size: 50}})");
    auto& words = list.Search("Words")->Require<Text>();
    const float line = words.PreferredHeight();
    // The padding of 12 above and below, the spacing and the foot.
    EXPECT_EQ(list.Size().y, line + 24 + 10 + 50);

    words.SetText("今天的蛋糕好好吃下次還要帶朋友一起來喝下午茶");
    Frames();
    // 200 - 24 leaves 176, room for 8 characters of size 20, so 22 characters need 3 lines.
    EXPECT_EQ(words.Lines().LineCount(), 3);
    EXPECT_NEAR(list.Size().y, 3 * line + 84, 3);

    // The foot takes its spacing along, and the rebuild has to leave it out without a frame in
    // between.
    list.Find("Foot")->Destroy();
    RebuildLayout(list);
    EXPECT_EQ(list.Size().y, words.PreferredHeight() + 24);
}

TEST_F(Layout, NothingIsLaidOutAgainUntilItChanges) {
    Node& tree = MakeUi(R"(children:
        - {name: A, HorizontalLayout: {controlWidth: true}, ContentSizeFitter: {width: true}, children: [{Text: {text: 喵}}]}
        - {name: B, Text: {}})");
    const auto& counter = tree.Find("A")->Add<LayoutCounter>();
    Frames(5);
    tree.Find("B")->Require<Text>().SetText("喵");
    tree.SetAnchoredPosition({5, 5});
    Frames(5);
    // Neither the sibling's text nor the move of the whole tree concerns A, so this is still its
    // first layout.
    EXPECT_EQ(counter.steps, 1);

    tree.SetActive(false);
    tree.GetInChildren<Text>()->SetText("喵喵喵");
    Frames();
    tree.SetActive(true);
    Frames();
    // The text changed while inactive is caught up on in a single step.
    EXPECT_EQ(counter.steps, 2);
    EXPECT_GT(tree.Find("A")->Size().x, 60);
}

}  // namespace
}  // namespace velvaro
