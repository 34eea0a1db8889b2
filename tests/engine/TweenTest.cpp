/*
 * Checks easing curves and the tweens that move, turn, scale and colour objects over time. A tween
 * is set up by chained calls and advances as frames pass; it reads its starting value at its first
 * step, not when it is made. The tests look at the value partway and at the end, and at what
 * callbacks and waiting tasks are told when a tween completes or is cut short.
 */
#include "engine/tween/Tweens.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Ref<Node> node = &Scene().AddChild("Target");
};

TEST(Ease, HasTheShapeOfItsName) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, .3f, .3f},         {Ease::Step, .99f, 0},
        {Ease::InQuad, .5f, .25f},        {Ease::OutQuad, .5f, .75f},
        {Ease::InOutCubic, .25f, .0625f}, {Ease::InOutSine, .75f, .8536f},
        {Ease::OutQuint, .5f, .96875f},   {Ease::OutExpo, .3f, .875f},
        {Ease::InBack, .42f, -.1f},       {Ease::OutElastic, .15f, 1.3536f},
        {Ease::OutBounce, .5f, .7656f},
    };
    // Values between the ends may leave the range from 0 to 1, as InBack and OutElastic do, but
    // the end must be exactly 1, or tweens would stop beside their target.
    for (const auto& [ease, fraction, progress] : cases) {
        EXPECT_NEAR(Eased(ease, fraction), progress, 1e-3) << EnumName(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << EnumName(ease);
    }
    // The third argument sets the overshoot: 1 - 7 * .125 + 6 * .25 = 1.625.
    EXPECT_GT(Eased(Ease::OutBack, .5f, 6), 1.6f);
}

TEST_F(TweenTest, ReadsItsStartAtItsFirstStepAndFollowsACurve) {
    tween::Scale(node, 1.f, 1).SetEase(Curve{{{0, 0, 0, 5}, {.25f, 1.3f}, {.5f, .9f}, {1, 1}}});
    // Set after the tween was made, and still used as its start. At .25 the curve gives 1.3, so
    // the scale is .7 + .3 * 1.3 = 1.09, beyond the target.
    node->SetScale(.7f);
    Seconds(.25);
    EXPECT_NEAR(node->Scale().x, 1.09f, 1e-4);
    Seconds(.75);
    EXPECT_EQ(node->Scale(), Vec2(1));
}

TEST_F(TweenTest, WaitsOutItsDelayAndComesBackInAYoyo) {
    node->SetLocalPosition({3, 4});
    int completed = 0;
    tween::LocalMoveY(node, 10, .1f).SetRelative().SetDelay(.5f).SetLoops(2, LoopType::Yoyo).OnComplete(node, [&] {
        ++completed;
    });
    Seconds(.5);
    // The delay has just run out, so the node is still at its start; the relative 10 then leads to
    // 14 and the second loop leads back.
    EXPECT_NEAR(node->LocalPosition().y, 4, 1e-3);
    Seconds(.1);
    EXPECT_NEAR(node->LocalPosition().y, 14, 1e-3);
    Seconds(.1);
    EXPECT_EQ(node->LocalPosition(), Vec2(3, 4));
    Frames(5);
    // Completion is told once for the whole tween, not once for each loop.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, WalksAPathAtItsSpeed) {
    // The 6 is read as units a second here: the way is 6 + 0 + 6 = 12 long and takes 2 seconds.
    // The repeated point makes a stretch of no length, which must be passed without a division by
    // zero.
    const Tween walk = tween::Path(node, {{6, 0}, {6, 0}, {6, 6}}, 6).SetSpeedBased();
    Seconds(1.5);
    // After 1.5 seconds it has gone 9 units: 6 across and 3 up.
    EXPECT_LT(glm::distance(node->Position(), Vec2(6, 3)), 1e-3);
    Seconds(.5);
    EXPECT_EQ(node->Position(), Vec2(6, 6));
    EXPECT_FALSE(walk.IsActive());
}

TEST_F(TweenTest, JumpsAndPunchesEndWhereTheyShould) {
    tween::Jump(node, {4, 0}, 2, 1);
    // Runs beside the jump on the same node; the two change different values and don't disturb
    // each other.
    tween::PunchRotation(node, 20, 1, 5);
    float lowest = 0, highest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames();
        lowest = std::min(lowest, node->Rotation());
        highest = std::max(highest, node->Rotation());
        if (frame == 30) EXPECT_LT(glm::distance(node->Position(), Vec2(2, 2)), 1e-3);
    }
    EXPECT_NEAR(highest, 20, .2);
    // The swing back is weaker than the first one of 20, as the punch dies away to exactly 0.
    EXPECT_NEAR(lowest, -15, .2);
    EXPECT_EQ(node->Rotation(), 0);
    EXPECT_EQ(node->Position(), Vec2(4, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWhenCompletedAtOnce) {
    std::vector<Vec2> seen;
    const auto look = [&] { seen.emplace_back(node->Scale().x, node->Rotation()); };
    const Tween sequence = tween::Sequence(node)
                               .AppendInterval(.5f)
                               .AppendCallback(look)
                               .Append(tween::Scale(node, 2.f, .25f))
                               .Join(tween::Rotate(node, 90, .5f))
                               .AppendCallback(look)
                               .Append(tween::Scale(node, 1.f, 1).SetRelative())
                               .OnComplete(node, look);
    Seconds(.75);
    EXPECT_EQ(node->Scale().x, 2);
    // Halfway through its .5 seconds the default ease has covered three quarters: .75 * 90 = 67.5.
    EXPECT_NEAR(node->Rotation(), 67.5f, 1e-2);
    // The remaining steps still run one by one, so the middle callback sees a scale of 2 before
    // the last tween adds its relative 1 and makes it 3.
    sequence.Complete();
    EXPECT_THAT(seen, ElementsAre(Vec2(1, 0), Vec2(2, 90), Vec2(3, 90)));
}

TEST_F(TweenTest, TellsWhoeverWaitsWhetherItReachedItsEnd) {
    CancelSource cancel;
    Node& doomed = Scene().AddChild("Doomed");
    Node& stopped = Scene().AddChild("Stopped");
    bool calledBack = false;
    const auto callback = [&] { calledBack = true; };
    auto finished = tween::Rotate(node, 10, .5f).AsTask();
    auto cancelled = tween::MoveX(node, 8, .5f).OnComplete(node, callback).CancelOn(cancel.Token()).AsTask();
    // The callback belongs to node, which lives on, so its silence is due to the tween's early end
    // and not to a lost subscriber.
    auto orphaned = tween::MoveX(doomed, 8, .5f).OnComplete(node, callback).AsTask();
    // An endless tween would keep its task waiting for good; only Kill lets this one finish.
    auto killed = tween::MoveX(stopped, 8, .5f).SetLoops(ValueTween::kEndless).AsTask();

    Seconds(.25);
    cancel.Cancel();
    doomed.Destroy();
    tween::Kill(&stopped);
    Seconds(.25);

    ASSERT_TRUE(finished.IsDone() && cancelled.IsDone() && orphaned.IsDone() && killed.IsDone());
    EXPECT_EQ(finished.Result(), Wait::Done);
    EXPECT_THAT((std::array{cancelled.Result(), orphaned.Result(), killed.Result()}), testing::Each(Wait::Cancelled));
    // A cancelled tween leaves its node where it was, 6 of the 8 units along, and neither jumps to
    // the end nor goes back.
    EXPECT_NEAR(node->Position().x, 6, 1e-3);
    EXPECT_FALSE(calledBack);
}

TEST_F(TweenTest, FadesAndTintsWhateverHasAColour) {
    // Having GetColor and SetColor is enough to be tinted or faded; no node or component is
    // needed.
    struct Lamp : Object {
        Color GetColor() const { return color; }
        void SetColor(Color to) { color = to; }
        Color color;
    } lamp;
    tween::Sequence(lamp).Append(tween::Tint(lamp, {1, 0, 0, 1}, .1f)).Append(tween::Fade(Ref<Lamp>(&lamp), .5f, .1f));
    Seconds(.2);
    // Fade changes just the alpha, so the red from the tint before it remains.
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, .5f}));
}

TEST_F(TweenTest, ALoopMotionSwingsAroundWhereverItsNodeIsPut) {
    Node& bubble = Make("{position: [1, 1], LoopMotion: {bob: [0, 4], pulse: 1.5, period: 1}}");
    Seconds(.5);
    // Half a period is the far point of the swing: 1 + 4 = 5, with the pulse at its full 1.5.
    EXPECT_NEAR(bubble.LocalPosition().y, 5, 1e-3);
    EXPECT_NEAR(bubble.Scale().x, 1.5f, 1e-3);
    bubble.SetLocalPosition({20, 20});
    Seconds(.25);
    bubble.SetActive(false);
    // A position set during the swing becomes the new centre. Disabling takes the swing's offset
    // and scale away again, so the node rests exactly where it was put.
    EXPECT_EQ(bubble.LocalPosition(), Vec2(20, 20));
    EXPECT_EQ(bubble.Scale(), Vec2(1));
}

}  // namespace
}  // namespace velvaro
