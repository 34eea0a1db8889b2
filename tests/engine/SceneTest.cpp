/*
 * Checks how a scene lives: the order of component steps, changes of scene, signals, rectangles,
 * and nodes built from YAML templates. Probe writes its lifecycle steps to a list shared by the
 * whole file, while its fields and handler give the templates something to fill in, refer to and
 * call. Make builds nodes at once and Frames moves the engine on, so the tests can tell what
 * happens immediately from what waits for a frame.
 */
#include "engine/core/Resources.h"
#include "engine/scene/Stage.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> steps;

class Probe : public Component {
public:
    enum class Mood { Calm, Cross };

    static void Describe(ComponentSchema& s) {
        s.Field("other", &Probe::other)
            .Field("label", &Probe::label)
            .Field("mood", &Probe::mood)
            .Field("onPoke", &Probe::onPoke);
        s.Handler("Add", &Probe::Add);
    }
    void Add(int amount) { sum += amount; }

    Ref<Probe> other;
    std::string label;
    Mood mood = Mood::Calm;
    Callback onPoke;
    int sum = 0;

private:
    void Note(const char* step) { steps.push_back(GetNode().Name() + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        // Throws before the step is noted, so a cross probe leaves no "frame" step of its own.
        if (mood == Mood::Cross) throw std::runtime_error("hiss");
        Note("frame");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELVARO_COMPONENT(Probe);

struct Scenes : EngineTest {
    // Hands over the list and leaves it empty, so that the next check sees just what came since.
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
    // The list outlives the fixture, so whatever an earlier test left has to go first.
    void SetUp() override { steps.clear(); }
};

TEST_F(Scenes, StepsComeInOrderAndAnInactiveNodeWaitsForItsCreation) {
    const Ref<Node> a = &Make("{name: a, Probe: {}, children: [{name: b, active: false, Probe: {}}]}");
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a enable"));
    // b was built inactive, so its create and enable steps come only after this. Both nodes then
    // start before either has its first frame step.
    a->Find("b")->SetActive(true);
    Frames(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("b create", "b enable", "a start", "b start", "a frame", "b frame"));
    a->Destroy();
    // Destroy leaves the node alive until the next frame has run: both probes get one more frame
    // step, then both are disabled, and only then are both destroyed.
    EXPECT_TRUE(a);
    Frames(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("a frame", "b frame", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
}

TEST_F(Scenes, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Make("{name: a, Probe: {mood: Cross}, children: [{name: b, Probe: {}}]}");
    Frames(1);
    EXPECT_TRUE(log.Has("hiss"));
    // b steps after its parent, so this shows that the throw in a did not end the round.
    EXPECT_EQ(steps.back(), "b frame");
}

TEST_F(Scenes, OnlyKeptNodesSurviveAChangeOfSceneAndTheHooksFrameTheFirst) {
    Resources::Provide("Scenes/Next.yaml", "children: [{name: new, Probe: {}}]");
    Stage& stage = Stage::Current();
    stage.BeforeFirstScene.Connect(&stage, [] { steps.emplace_back("before"); });
    stage.AfterFirstScene.Connect(&stage, [] { steps.emplace_back("after"); });
    const Ref<Node> kept = &Make("name: kept"), dropped = &Make("name: dropped");
    stage.KeepAcrossScenes(*kept);
    for (int scene = 0; scene < 2; ++scene) {
        // The second round destroys the first "new" before creating its successor, and neither
        // hook runs again.
        stage.LoadScene("Next");
        Frames(1);
    }
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(Scene().Find("new"));
    EXPECT_THAT(TakeSteps(),
                ElementsAre("before", "new create", "new enable", "after", "new start", "new frame", "new disable",
                            "new destroy", "new create", "new enable", "new start", "new frame"));
}

TEST_F(Scenes, SubscriptionsEndWithTheirSubscriber) {
    Signal<int> signal;
    Probe& probe = Make("Probe: {}").Require<Probe>();
    signal.Connect(&probe, &Probe::Add);
    signal.Raise(2);
    EXPECT_EQ(probe.sum, 2);
    probe.GetNode().Destroy();
    Frames(1);
    EXPECT_FALSE(signal.HasListeners());
}

TEST_F(Scenes, RectanglesFollowTheirParent) {
    Node& panel = Make(R"(
rect: {size: [200, 100], pivot: [0, 0]}
children:
  - {name: fill, rect: {stretch: [10, 20, 30, 40]}}
  - {name: badge, rect: {anchor: top-right, pos: [-5, -5], size: [20, 20]}})");
    // The margins are left, bottom, right and top, so the far corner is (200 - 30, 100 - 40) =
    // (170, 60).
    EXPECT_EQ(panel.Find("fill")->WorldRect(), (Rect{{10, 20}, {170, 60}}));
    panel.SetSize({400, 100});
    panel.SetScale(2);
    // The badge hangs by its own top right corner: (400 - 5, 100 - 5) doubled is (790, 190), and
    // its 20 units become 40.
    EXPECT_EQ(panel.Find("badge")->WorldRect(), (Rect{{750, 150}, {790, 190}}));
    Node& badge = *panel.Find("badge");
    // The true keeps the place in the world, although the parent's scale of 2 no longer applies.
    badge.SetParent(Scene(), true);
    EXPECT_EQ(badge.WorldRect(), (Rect{{750, 150}, {790, 190}}));
}

TEST_F(Scenes, TemplatesIncludeOverrideAndSubstitute) {
    Resources::Provide("Base.yaml", R"(
vars: {word: plain, place: [1, 2]}
children: [{name: frame, position: "${place}", children: [{name: title, Probe: {label: "a ${word} title"}}]}])");
    Node& node = Make(R"(
include: Base
vars: {word: fine}
override:
  title: {Probe: {other: extra}}
  frame: {children: [{name: extra, Probe: {}}]})");
    const Probe& title = node.Find("frame/title")->Require<Probe>();
    // The includer's word wins over the base's, and the label survives an override that sets only
    // another field of the same Probe.
    EXPECT_EQ(title.label, "a fine title");
    // extra is itself added by an override, so the name must be looked up in the finished tree,
    // not in the base alone.
    EXPECT_EQ(&title.other->GetNode(), node.Find("frame/extra"));
    EXPECT_EQ(title.GetNode().Position(), Vec2(1, 2));
}

TEST_F(Scenes, ACloneRefersToItsOwnPartsAndStillToWhatLiesOutside) {
    Node& list = Make(R"yaml(
name: list
Probe: {}
children:
  - name: cell
    Probe: {other: list}
    children: [{name: button, Probe: {other: cell, onPoke: "Probe.Add(3)"}}])yaml");
    Node& clone = Clone(*list.Find("cell"), list);
    Probe& button = clone.Find("button")->Require<Probe>();
    // A reference to a node inside the copied part moves to its copy; one that points outside, as
    // cell's does to list, stays.
    EXPECT_EQ(button.other, clone.Get<Probe>());
    EXPECT_EQ(clone.Get<Probe>()->other, list.Get<Probe>());
    button.onPoke();
    EXPECT_EQ(button.sum, 3);
    EXPECT_EQ(list.Find("cell/button")->Get<Probe>()->sum, 0);
}

TEST_F(Scenes, ABrokenTemplateNamesFileAndLineAndMakesNothing) {
    Resources::Provide("Loop.yaml", "name: x\ninclude: Loop");
    const std::pair<const char*, const char*> cases[] = {
        {"Probe: {colour: red}", ".yaml:2: unknown field \"colour\""},
        {"Prob: {}", ".yaml:2: unknown component \"Prob\""},
        {"Probe: {other: nobody}", ".yaml:2: no node \"nobody\""},
        {"Probe: {onPoke: Probe.Purr}", ".yaml:2: no handler \"Probe.Purr\""},
        {"Probe: {mood: Sleepy}", ".yaml:2: unknown value \"Sleepy\""},
        {"include: Nowhere", ".yaml:2: no template \"Nowhere\""},
        {"include: Loop", "Loop.yaml:2: templates include one another"},
        {"scale: [1", ".yaml:"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { Make(std::string("name: a\n") + line); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    EXPECT_TRUE(Scene().Children().empty());
}

}  // namespace
}  // namespace velvaro
