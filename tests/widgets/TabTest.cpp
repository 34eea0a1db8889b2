/*
 * Tests tab strips: which buttons they create, which page they show, and in what order they tell
 * the pages about it. A strip is made from a prefab and takes its items before its first frame,
 * which is when it starts and builds the buttons. The recording page turns its callbacks into a
 * short string, so one comparison checks both their number and their order. The variants of the
 * strip are checked by the look they give selected and unselected tabs.
 */
#include "data/common/GameItemLoader.h"
#include "engine/ui/Text.h"
#include "support/engine/UiTest.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// A dash stands for being told to hide and a digit for the index that was selected, so "--1" means
// hidden twice and then shown for tab 1.
class RecordingPage : public TabView {
public:
    void OnTabSelectionChanged(int index) override { steps += std::to_string(index); }
    void BeforeTabViewHide() override { steps += "-"; }
    std::string steps;
};
VELVARO_COMPONENT(RecordingPage);

class Tabs : public UiTest {
protected:
    // The strip has not started yet.
    TabBar& MakeStrip(std::string_view kind, std::string_view fields = {}) {
        // The kind is the component's name, so the same helper builds the variants. Line is
        // inactive because it is a template for separators, and Shown skips it until copies of it
        // are active.
        strip = &Make(fmt::format("{{include: Prefabs/UI/TabStrip, {}: {{tabButtonPrefab: TabButton, {}}}, children: "
                                  "[{{name: Line, active: false}}]}}",
                                  kind, fields),
                      &Column());
        return strip->Require<TabBar>();
    }
    Node& Tab(int index) { return *strip->Find(fmt::format("TabButton{}", index)); }
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Node* child : strip->Children()) {
            if (child->ActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
    // Empties the record as it reads it, so each check sees what happened since the last one.
    std::string TakeSteps() { return std::exchange(page.Require<RecordingPage>().steps, {}); }

    Node& page = Make("RecordingPage: {}");
    Ref<Node> strip;
};

TEST_F(Tabs, ATapShowsThatTabsPageAndTellsIt) {
    Node& other = Make("TabView: {}");
    TabBar& bar = MakeStrip("TabBar", "separatorPrefab: Line, defaultIndex: 1");
    bar.AddTabItem({"一", "二"}, page);
    bar.AddTabItem({"三"}, other);
    // Arrives before the strip has started and must still show on the button built later.
    bar.RedDotNotify(2, true);
    Frames();
    EXPECT_THAT(Shown(), ElementsAre("TabButton0", "Line", "TabButton1", "Line", "TabButton2"));
    // Pages are told to hide once for each of their tabs. This page has two, hence two dashes
    // before the default index 1 is selected.
    EXPECT_EQ(TakeSteps(), "--1");
    EXPECT_TRUE(Tab(2).Find("RedDot")->ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());

    Tap(Tab(1));
    EXPECT_EQ(TakeSteps(), "") << "it is selected already";
    Tap(Tab(2));
    EXPECT_TRUE(other.ActiveSelf() && !page.ActiveSelf());
    Tap(Tab(1));
    // Covers two selections: going to tab 2 gives two dashes, and coming back gives two more and
    // the 1.
    EXPECT_EQ(TakeSteps(), "----1");
}

TEST_F(Tabs, ReplacingLeavesOnlyTheNewTabsWheneverItHappens) {
    TabBar& bar = MakeStrip("TabBar", "separatorPrefab: Line");
    bar.ReplaceTabItem({"一", "二", "三"}, page);
    EXPECT_EQ(TakeSteps(), "") << "the first items wait for the start";
    // Still before the start, so the first three items must vanish without having made a button.
    bar.ReplaceTabItem({"四", "五"}, page);
    Frames();
    EXPECT_THAT(Shown(), ElementsAre("TabButton0", "Line", "TabButton1"));

    TakeSteps();
    bar.ReplaceTabItem({"六"}, page);
    // After the start a replacement works at once, with no frame in between. One dash shows that
    // just the new tab is counted, not the two it replaced.
    EXPECT_EQ(TakeSteps(), "-0");
    EXPECT_THAT(Shown(), ElementsAre("TabButton0"));
    EXPECT_EQ(strip->GetInChildren<Text>()->GetText(), "六");
}

TEST_F(Tabs, VariantsRestyleTheirTabs) {
    MakeStrip("TabBarChangeHeight").AddTabItem({"一", "二"}, page);
    Frames();
    Tap(Tab(1));
    // 58 is the height of a tab that is not selected, and 68 that of the one just tapped.
    EXPECT_EQ(Tab(0).Size().y, 58);
    EXPECT_EQ(Tab(1).Size().y, 68);

    MakeStrip("TabBarChangeTextColor").AddTabItem({"一", "二"}, page);
    Frames();
    // Tab 0 is selected by default and gets the outline, while tab 1 has the text colour of an
    // unselected tab.
    EXPECT_EQ(Tab(0).GetInChildren<Text>()->OutlineColor(), Color::Bytes(28, 105, 20));
    EXPECT_EQ(Tab(1).GetInChildren<Text>()->GetColor(), Color::Bytes(195, 175, 168));

    GameItemLoader::LoadGameUIAtlas("GameUI_Base_V1");
    MakeStrip("TabIconBar").AddTabItem({"ui_lock"}, page);
    // The icon goes into the template before the strip starts, so the buttons copied from it have
    // one. For this kind the item's text names a sprite, not a title.
    strip->Find("TabButton")->AddChild("Icon").Add<Image>();
    Frames();
    EXPECT_EQ(Tab(0).Find("Icon")->Size(), Sprite::Require("ui_lock").size);
}

}  // namespace

}  // namespace velvaro
