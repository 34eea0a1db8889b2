/*
 * Sends taps, drags and separate fingers at small trees and checks who receives them. Watch
 * connects the buttons and tap areas of a tree to one list of names, which Taps hands over and
 * empties, so that each check sees just what came since the last. Points are pixels of a 576 x
 * 1024 screen with y upwards, where a UI unit is one pixel. After a press or release sent straight
 * to Input, a frame has to pass before its effect is checked.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/TapArea.h"
#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{288, 512};

class Pointers : public UiTest {
protected:
    // Notes the name of each button and tap area of the tree when it is tapped.
    Node& Watch(Node& tree) {
        // The root counts as well: one test has its button there.
        for (Button* button : tree.GetAllInChildren<Button>()) {
            button->OnClick.Connect(button, [this, button] { _taps.push_back(button->GetNode().Name()); });
        }
        for (TapArea* area : tree.GetAllInChildren<TapArea>()) {
            area->OnTap.Connect(area, [this, area] { _taps.push_back(area->GetNode().Name()); });
        }
        return tree;
    }
    std::vector<std::string> Taps() { return std::exchange(_taps, {}); }
    std::vector<std::string> TapAt(Vec2 point) {
        Tap(point);
        return Taps();
    }

private:
    std::vector<std::string> _taps;
};

TEST_F(Pointers, ATapReachesOnlyWhatThePlayerCouldReach) {
    // The * becomes a button of 100 in the middle, and the flag says whether a tap there reaches
    // it. Later siblings lie on top unless a canvas order says otherwise. The first mask spans 308
    // to 328 and cuts the button away at 288; the second spans 278 to 298 and leaves it.
    const std::pair<const char*, bool> cases[] = {
        {"{children: [*]}", true},
        {"{children: [*, {rect: {size: 50}, Image: {}}]}", false},
        {"{children: [*, {rect: {size: 50}, Image: {raycastTarget: false}}]}", true},
        {"{children: [*, {rect: {size: 50}, Text: {text: 喵}}]}", true},
        {"{children: [*, {rect: {size: 50}, Canvas: {sortingOrder: -1}, Image: {}}]}", true},
        {"{children: [{rect: {size: 50}, Canvas: {sortingOrder: 1}, Image: {}}, *]}", false},
        {"{rect: {size: 20, pos: [30, 0]}, Mask: {}, children: [*]}", false},
        {"{rect: {size: 20}, Mask: {}, children: [*]}", true},
        {"{CanvasGroup: {blocksRaycasts: false}, children: [*]}", false},
        {"{CanvasGroup: {interactable: false}, children: [*]}", false},
        {"{scale: 0, children: [*]}", false},
        {"{active: false, children: [*]}", false},
    };
    for (const auto& [shape, reached] : cases) {
        std::string yaml = shape;
        Node& tree = Watch(MakeUi(yaml.replace(yaml.find('*'), 1, "{name: B, rect: {size: 100}, Button: {}}")));
        // The flag compares as 0 or 1, so a tap noted twice fails too.
        EXPECT_EQ(TapAt(kMiddle).size(), reached) << shape;
        tree.Destroy();
    }
}

TEST_F(Pointers, AButtonSinksWhilePressedAndClicksOnlyWhenReleasedOnIt) {
    Node& node = Watch(MakeUi(R"({name: B, rect: {size: 100}, Image: {}, Button: {},
        children: [{name: Badge, rect: {size: 20, pos: [80, 0]}, Image: {}}]})"));
    auto& button = node.Require<Button>();
    Input::Current().PointerDown(kMiddle);
    Frames();
    EXPECT_GT(button.Sunk(), 0);
    EXPECT_NE(button.TargetImage()->Tint(), Color{});
    // Far off the button: it must rise and regain its colour without a click.
    Input::Current().PointerUp({10, 10});
    Frames();
    EXPECT_THAT(Taps(), IsEmpty());
    EXPECT_EQ(button.Sunk(), 0);
    EXPECT_EQ(button.TargetImage()->Tint(), Color{});

    // The badge is centred at 368, beyond the button's edge at 338, yet as a child it passes its
    // tap up.
    EXPECT_THAT(TapAt(CenterOf(*node.Find("Badge"))), ElementsAre("B"));
    button.SetInteractable(false);
    EXPECT_THAT(TapAt(kMiddle), IsEmpty());
}

TEST_F(Pointers, EachFingerHasItsOwnPressAndItsTargetMayVanish) {
    Node& tree = Watch(MakeUi(R"(children:
        - {name: L, rect: {size: 100, pos: [-100, 0]}, Button: {}}
        - {name: R, rect: {size: 100, pos: [100, 0]}, Button: {}})"));
    Input& input = Input::Current();
    input.PointerDown({188, 512}, 0);
    input.PointerDown({388, 512}, 1);
    Frames();
    EXPECT_EQ(Input::TouchCount(), 2);
    // L goes while finger 0 still holds it. That finger's release must then click nothing, and
    // finger 1 must keep its press.
    tree.Find("L")->Destroy();
    Frames();
    input.PointerUp({188, 512}, 0);
    input.PointerUp({388, 512}, 1);
    Frames();
    EXPECT_THAT(Taps(), ElementsAre("R"));
    EXPECT_TRUE(Input::PointerReleased());
    Frames();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(Pointers, ADragBeyondTheThresholdTakesThePressFromAButton) {
    Node& tree = Watch(MakeUi("{EventTrigger: {}, children: [{name: B, rect: {size: 200}, Button: {}}]}"));
    Vec2 dragged{};
    tree.Require<EventTrigger>().OnDragged.Connect(&tree, [&](const PointerEvent& event) { dragged += event.delta; });
    // 6 pixels stay within the threshold and remain a tap; the 40 below go beyond it.
    Drag(kMiddle, kMiddle + Vec2{6, 0});
    EXPECT_THAT(Taps(), ElementsAre("B"));
    EXPECT_EQ(dragged, Vec2{});

    Drag(kMiddle, kMiddle + Vec2{40, 0});
    EXPECT_THAT(Taps(), IsEmpty());
    // The whole way is reported, including the part before the threshold was crossed.
    EXPECT_EQ(dragged, Vec2(40, 0));
    EXPECT_EQ(tree.Find("B")->Require<Button>().CurrentState(), Button::State::Normal);
}

TEST_F(Pointers, TheWorldIsHitFrontFirstBehindTheOverlaysAndPassesDragsOn) {
    // The camera shows 2 * 32 = 64 units on 1024 pixels, 16 pixels each. Near covers the heights
    // 28 to 34 and Far 29 to 37; both hold the middle at 30, where the lower position is in front.
    // 96 pixels further up is 36, above Near. The canvas, 10 units to the right, lands on 288 +
    // 160 = 448.
    Node& world = Watch(Make(R"(children:
        - {position: [50, 30], Camera: {orthographicSize: 32}}
        - {name: Ground, TapArea: {size: 1000, order: -100}, EventTrigger: {}}
        - {name: Near, position: [50, 28], TapArea: {size: [4, 6], offset: [0, 3]}}
        - {name: Far, position: [50, 29], TapArea: {size: [4, 8], offset: [0, 4]}}
        - {WorldCanvas: {order: 9, pixelsPerUnit: 16}, position: [60, 30],
           children: [{name: Hint, rect: {size: 60}, Button: {}}]})"));
    EXPECT_THAT(TapAt(kMiddle), ElementsAre("Near"));
    EXPECT_THAT(TapAt(kMiddle + Vec2{0, 96}), ElementsAre("Far"));
    EXPECT_EQ(ScreenRect(*world.Search("Hint")), Rect::Around({448, 512}, Vec2(60)));
    EXPECT_THAT(TapAt({448, 512}), ElementsAre("Hint"));

    int drags = 0;
    world.Find("Ground")->Require<EventTrigger>().OnDragEnded.Connect(&world, [&](const PointerEvent&) { ++drags; });
    // Begins on Near, which has no EventTrigger, so the drag goes on to the ground behind it.
    Drag(kMiddle, kMiddle + Vec2{20, 0});
    EXPECT_EQ(drags, 1);
    // An overlay on the middle now keeps both drags and taps from the world.
    MakeUi("{rect: {size: 100}, Image: {}}");
    Drag(kMiddle, kMiddle + Vec2{20, 0});
    EXPECT_EQ(drags, 1);
    EXPECT_THAT(TapAt(kMiddle), IsEmpty());
}

TEST_F(Pointers, AToggleSwitchesItsLookAndReportsOnlyThePlayersChanges) {
    Node& node = MakeUi("{rect: {size: 60}, Toggle: {whenOn: Tick}, children: [{name: Tick}]}");
    auto& toggle = node.Require<Toggle>();
    std::vector<bool> values;
    toggle.OnValueChanged.Connect(&node, [&](bool on) { values.push_back(on); });
    EXPECT_FALSE(node.Find("Tick")->ActiveSelf());
    // Changes the look but must not be reported, so the first value noted is the false of the
    // first tap.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(node.Find("Tick")->ActiveSelf());
    Tap(node);
    Tap(node);
    EXPECT_THAT(values, ElementsAre(false, true));
}

}  // namespace
}  // namespace velvaro
