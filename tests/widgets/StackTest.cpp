/*
 * Exercises the stack of layers and the back key through real taps, key presses and frames. The
 * fixture writes small layer prefabs into the resources at run time, so a test can choose the
 * component, the name and whether it animates. Push returns a layer while its opening may still
 * run, and Open waits until it has settled. Many tests act in the middle of an animation or a
 * load, so the numbers of frames between the steps matter. The depth of the stack, the active
 * flags and the texts on screen serve as evidence.
 */
#include "data/DataModal.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "widgets/ScreensTest.h"
#include "widgets/dialogs/BillDialog.h"
#include "widgets/dialogs/CommonDialog.h"
#include "widgets/stack/PushLayer.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// Writes down its hooks in the order they run. Its back handler throws, which stands for a layer
// that cannot be closed by the key.
class RecordingLayer : public BackKeyLayer {
public:
    void OnKeyBackPressed() override { throw std::logic_error("no way back"); }
    std::vector<std::string> steps;

private:
    void OnLayerTweenOpenBegin() override { steps.emplace_back("opening"); }
    void OnLayerTweenOpenEnd() override { steps.emplace_back("open"); }
    void OnLayerTweenCloseBegin() override { steps.emplace_back("closing"); }
    void OnLayerTweenCloseEnd() override { steps.emplace_back("closed"); }
};
// Registers the class so that a prefab can name it as a component, as Provide does.
VELVARO_COMPONENT(RecordingLayer);

class Stack : public ScreensTest {
protected:
    // The back key at the bottom of the stack loads this layer by name, so it has to exist before
    // a test presses the key.
    Stack() { Provide("UILayer/QuitGameLayer", "BackKeyLayer", true); }

    static void Provide(std::string name, std::string kind, bool animated) {
        // The name also becomes the title, so Sees(name) tells whether that layer is on screen. A
        // plain PushLayer gets an empty onClose because it has no handler for the close button to
        // call.
        Resources::Provide(fmt::format("Prefabs/{}.yaml", name),
                           fmt::format(R"(
include: Prefabs/UI/PanelLayer
vars: {{title: {}, onClose: "{}"}}
{}: {{mainContentTrans: Content, BlockImage: Block, IsAnimation: {}}}
)",
                                       name, kind == "PushLayer" ? "" : "OnKeyBackPressed", kind, animated));
    }
    // Gives the layer in the frame of its push.
    Ref<Node> Push(std::string name, std::string kind = "BackKeyLayer", bool animated = true) {
        Provide(name, kind, animated);
        auto loading = PushScene::LoadPushLayerAndPush(name);
        Frames();
        return loading.Result();
    }
    Ref<Node> Open(std::string name, std::string kind = "BackKeyLayer") {
        const Ref<Node> layer = Push(name, kind);
        Settle();
        return layer;
    }
    // The opening animation scales Content, not the layer's own node.
    static float ScaleOf(Node* layer) { return layer->Find("Content")->Scale().x; }
    static int Depth() { return Count(PushScene::Instance()->Layers()); }
};

TEST_F(Stack, APushHidesTheTopAndAPopBringsItBack) {
    const auto first = Open("First");
    const auto second = Push("Second");
    Frames(5);
    // Five frames are a third of the animation, which makes it fifteen long. An ease in and out
    // gives 2 * (1/3) * (1/3) = 2/9 there. The layer below must stay visible until the new one has
    // fully opened.
    EXPECT_NEAR(ScaleOf(second), 2.f / 9, .01) << "a third of the way, easing in";
    EXPECT_TRUE(first->ActiveSelf());
    Settle();
    EXPECT_FALSE(first->ActiveSelf());

    Tap(*second->Search("CloseButton"));
    Frames(10);
    // The closing layer is still shrinking, and the one below comes back when that is over.
    EXPECT_FALSE(first->ActiveSelf());
    Settle();
    EXPECT_FALSE(second);
    EXPECT_EQ(ScaleOf(first), 1);

    Tap(*first->Search("CloseButton"));
    Settle();
    EXPECT_FALSE(first) << "a layer that is shown again takes taps again";
}

TEST_F(Stack, PoppingAllOrTooManyEmptiesIt) {
    // -1 pops everything, and 5 is more than the two there are. The further pop finds an empty or
    // emptying stack and has to do nothing.
    for (const int count : {-1, 5}) {
        const auto first = Open("First"), second = Open("Second");
        PushScene::PopLayer(count);
        PushScene::PopLayer(1);
        Settle();
        EXPECT_FALSE(first || second) << count;
        EXPECT_EQ(Depth(), 0);
    }
}

TEST_F(Stack, WithoutAnimationTheHooksRunAtOnceAndInOrder) {
    const auto layer = Push("Plain", "RecordingLayer", false);
    PushScene::PopLayer();
    // No frame runs between the push's return and these checks, so the closing hooks must have run
    // inside PopLayer. The popped node can still be read for the same reason.
    EXPECT_FALSE(layer->ActiveSelf());
    EXPECT_THAT(layer->Require<RecordingLayer>().steps, ElementsAre("opening", "open", "closing", "closed"));
}

TEST_F(Stack, ANewShowStopsTheRunningHide) {
    const auto first = Open("First");
    Push("Second");
    // Interrupts the push while the hide of First is still pending.
    Frames(5);
    PushScene::PopLayer();
    // With the five before, this makes seventeen frames, past the fifteen an opening takes. A hide
    // that was not stopped would have switched First off by now.
    Frames(12);
    EXPECT_TRUE(first->ActiveSelf());
    Settle();
    EXPECT_EQ(ScaleOf(first), 1);
}

TEST_F(Stack, ADoubleTapOrDoubleBackClosesOneLayerOnly) {
    int tapsUnderneath = 0;
    // Fills the screen beneath the layers and counts the taps that get through to it.
    MakeUi("{rect: {stretch: 0}, Button: {}}").Require<Button>().OnClick.Connect(&watcher, [&] { ++tapsUnderneath; });
    Push("First", "BackKeyLayer", false);

    // A point is kept instead of the button, because the button goes with its layer. The close
    // button of the layer below lies at the same point, which is what makes a second tap
    // dangerous.
    const Vec2 close = CenterOf(*Open("Second")->Search("CloseButton"));
    Tap(close);
    Tap(close);
    Settle();
    EXPECT_EQ(Depth(), 1);

    Open("Second");
    Back();
    Back();
    Settle();
    EXPECT_EQ(Depth(), 1);

    PushScene::PopLayer();
    Open("Alone");
    // No layer is left beneath this one, so a second tap during the closing could reach the
    // button. It must be swallowed until the layer is gone.
    Tap(close);
    Tap(close);
    EXPECT_EQ(tapsUnderneath, 0);
    Settle();
    Tap(close);
    // The same point works once the layer has settled away, so the block does not outlast the
    // animation.
    EXPECT_EQ(tapsUnderneath, 1);
}

TEST_F(Stack, WithNoHandlerBackPopsAndAtTheBottomOffersToQuitOutsideTheTutorial) {
    Open("First", "PushLayer");
    Open("Second", "PushLayer");
    Open("Third", "PushLayer");
    Input::Current().KeyUp(Key::Backspace);
    Back();
    Back();
    Settle();
    // The released key and the two presses together close just one of the three layers.
    EXPECT_EQ(Depth(), 2);
    // The first press goes from two layers to one. The second finds the last layer and leaves it,
    // and no prompt opens because the profile still counts as a newbie.
    for (int i = 0; i < 2; ++i) {
        Back();
        Settle();
        EXPECT_EQ(Depth(), 1);
    }

    DataModal::Instance().ProfileData().SetNewbie(false);
    Back();
    Back();
    // Two presses may load one prompt only, which with the remaining layer makes a depth of 2.
    Settle();
    EXPECT_TRUE(Sees("UILayer/QuitGameLayer"));
    EXPECT_EQ(Depth(), 2) << "a prompt that is still loading counts as open";
}

// A dialog is counted from the call that loads it until it opens, the common dialog's frame and view together, so no
// press meanwhile opens a quit prompt under it. A load that fails or is dropped gives the key back.
TEST_F(Stack, TheBackKeyWaitsForADialogThatIsLoading) {
    DataModal::Instance().ProfileData().SetNewbie(false);
    const std::function<void()> loads[] = {
        [] { CommonDialogHelper::ShowRemindText("好了", {}, true, false); },
        [this] { watcher.Run(IgnoreResult(BillDialog::LoadAsync())); },
    };
    Node& dialogs = *DialogManager::Instance()->GetNode().Find("Lock576");
    for (const auto& load : loads) {
        load();
        int presses = 0;
        // Presses back on and on while the dialog loads, and gives up after five so that a load
        // that never ends cannot hang the test.
        for (; !dialogs.GetInChildren<BaseDialog>() && presses < 5; ++presses) Back();
        Settle();
        EXPECT_FALSE(Sees("UILayer/QuitGameLayer")) << presses;
        EXPECT_EQ(Count(dialogs.Children()), 1);
        Back();
        Settle();
        EXPECT_THAT(dialogs.Children(), testing::IsEmpty()) << "the dialog took the next press";
        // Clears the stack so that a prompt opened by mistake in one round does not disturb the
        // next.
        PushScene::PopLayer(-1);
        Settle();
    }

    // Three loads that bring no dialog: a missing view, a missing prefab, and below a task that is
    // destroyed at the end of its block. Each has to take itself off the count.
    CommonDialog::ShowDialog("Missing", {}, true);
    watcher.Run(IgnoreResult(DialogManager::LoadDialogAsync("Prefabs/Dialog/Nowhere")));
    {
        const auto dropped = DialogManager::LoadDialogAsync("Prefabs/Dialog/Bill/BillDialog");
    }
    Settle();
    EXPECT_TRUE(log.Has("Prefabs/Dialog/Common/Missing"));
    EXPECT_TRUE(log.Has("Prefabs/Dialog/Nowhere"));
    // The prompt appears only if none of the three is still counted as loading.
    Back();
    Settle();
    EXPECT_TRUE(Sees("UILayer/QuitGameLayer"));
}

TEST_F(Stack, AHandlerThatThrowsOrAMissingTemplateChangesNothing) {
    const auto layer = Open("Stubborn", "RecordingLayer");
    PushScene::Open("Nowhere");
    {
        const auto dropped = PushScene::LoadPushLayerAndPush("Nowhere");
    }
    Settle();
    // The key reaches the layer's handler, whose exception is caught and logged. The layer stays
    // open and the stack keeps its depth.
    Back();
    EXPECT_TRUE(log.Has("此Layer沒有實作OnKeyBackPressed")) << "loads that end unpushed give the key back";
    EXPECT_TRUE(log.Has("Prefabs/Nowhere"));
    EXPECT_TRUE(layer->ActiveSelf());
    EXPECT_EQ(Depth(), 1);
}

TEST_F(Stack, ContentGoesIntoTheColumnWhenThereIsOne) {
    using TransformFindLock576::FindLock576;
    Node& root = Make("children: [{name: A}, {name: B}, {name: Lock576, children: [{name: A}]}]");
    // A exists in both places and the one in the column wins. B exists only outside, so the search
    // falls back to the root, and C gives null.
    EXPECT_EQ(FindLock576(root, "A"), root.Find("Lock576/A"));
    EXPECT_EQ(FindLock576(root, "B"), root.Find("B"));
    EXPECT_EQ(FindLock576(root, "C"), nullptr);
    // Without a name the column itself is wanted, and a node that has none stands in for it.
    EXPECT_EQ(FindLock576(*root.Find("B")), root.Find("B"));
}

}  // namespace

}  // namespace velvaro
