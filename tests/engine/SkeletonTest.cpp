/*
 * Checks skeleton animation from the YAML data to the drawn vertices, and the packing of a
 * figure's sprites into shared textures. The puppet tests set animations on tracks, move time on
 * with Seconds or Advance, and then look at the middle of what is drawn, the sprite shown in a
 * slot, or the events heard. The later fixtures bake small pictures of their own, to control which
 * atlas a sprite comes from and how much of a page a pack fills.
 */
#include "engine/core/Build.h"
#include "engine/core/Resources.h"
#include "engine/render/SpritePack.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestArt.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// With ten pixels to a unit and a node scale of 10, one skeleton pixel is one world unit, so the
// numbers here can be read directly in the expected positions. At rest the hand lies at (10, 20):
// 10 along an arm that sits 20 up.
constexpr auto kPuppet = R"(
pixelsPerUnit: 10
bones:
  root: {}
  arm: {parent: root, y: 20}
slots:
  hand: {bone: arm, sprite: puppet_hand, x: 10, attachments: {fist: {sprite: puppet_fist, x: 10}}}
  ring: {bone: arm}
skins:
  winter: {hand: {hand: {sprite: puppet_glove}}}
animations:
  rest: {duration: 1}
  wave:
    bones: {arm: {rotate: [[0, 0], [1, 180, Linear]]}}
    slots: {hand: {attachment: [[0.6, fist], [0.9, ~]]}}
    events: [[0, began], [0.5, raised]]
  slow_wave: {like: wave, speed: 0.5, bones: {arm: {scale: [[0, 2, 2]]}}}
  reach: {bones: {arm: {translate: [[0, 12, 0]]}}, duration: 1}
)";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    // The tolerance takes up the rounding of rotations, mixes and frame times.
    return glm::distance(arg, Vec2(x, y)) < .05f;
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        Resources::AddFolder(Build::SourceFolder() / "tests/engine/fixtures");
        Resources::Provide("Puppet.yaml", kPuppet);
        // A mix of 0 makes changes of animation immediate unless a test asks for a mix.
        puppet = Make("{scale: 10, SkeletonAnimation: {skeleton: Puppet, mix: 0}}").Get<SkeletonAnimation>();
        // This listener is connected first, so it hears an event before any that a test adds.
        puppet->OnEvent.Connect(puppet, [this](const std::string& name) { heard.push_back(name); });
    }

    // The middle of all that is drawn.
    Vec2 Drawn() {
        painter.Begin(Rect::Around({}, Vec2(1000)));
        puppet->Draw(painter);
        // Starts inside out, so that the first vertex sets both corners.
        Rect bounds{Vec2(1000), Vec2(-1000)};
        for (const auto& vertex : painter.Vertices())
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return bounds.Center();
    }

    Ref<SkeletonAnimation> puppet;
    Painter painter;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PosesItsBonesAndSwitchesAttachments) {
    EXPECT_THAT(Drawn(), IsAt(10, 20));
    puppet->SetScaleX(-1);
    EXPECT_THAT(Drawn(), IsAt(-10, 20));

    // Half speed stretches the 1 second of wave to 2.
    EXPECT_EQ(puppet->SetAnimation("slow_wave", false)->Duration(), 2);
    Seconds(1);
    // One second in, wave is at .5 and the arm has turned 90 degrees. The doubled scale puts the
    // hand 20 above the arm's 20, and on x = 0 the mirroring does not show.
    EXPECT_THAT(Drawn(), IsAt(0, 40));
    EXPECT_EQ(puppet->ShownSprite("hand"), Sprite::Find("puppet_hand"));
    Seconds(.5);
    // Wave time is now .75, past the change to the fist at .6 but before the slot is emptied at
    // .9.
    EXPECT_EQ(puppet->ShownSprite("hand"), Sprite::Find("puppet_fist"));
    Seconds(5);
    // An animation that doesn't loop holds its end, so the slot stays empty long after.
    EXPECT_EQ(puppet->ShownSprite("hand"), nullptr);
}

TEST_F(SkeletonTest, MixesFromTheLastPoseAndLayersTracks) {
    puppet->SetAnimation("reach", true);
    Frames();
    puppet->SetAnimation("rest", true)->SetMixDuration(.5f);
    Seconds(.25);
    // reach leaves the hand at 22 and rest wants it at 10; halfway through the mix it is at 16.
    EXPECT_THAT(Drawn(), IsAt(16, 20));
    Seconds(.25);
    EXPECT_THAT(Drawn(), IsAt(10, 20));

    puppet->SetAnimation("reach", true);
    puppet->SetAnimation("wave", false, 1)->SetTrackTime(.5f);
    // Track 0 moves the arm to x = 12 and track 1 turns it by 90 degrees, so the hand stands 10
    // above (12, 20). Neither track undoes what the other set.
    EXPECT_THAT(Drawn(), IsAt(12, 30));
}

TEST_F(SkeletonTest, RaisesEventsAndPlaysItsQueueWithoutBeingDrawn) {
    const auto first = puppet->SetAnimation("wave", false);
    first->OnComplete.Connect(puppet, [this] { heard.push_back("once"); });
    puppet->AddAnimation("wave", true)->OnComplete.Connect(puppet, [this] { heard.push_back("loop"); });
    auto finished = first->Completed();
    Seconds(2.3);
    // An entry completes before the next one raises its event at 0. At 2.3 seconds the queued loop
    // has ended one round and begun another.
    EXPECT_THAT(heard, ElementsAre("began", "raised", "once", "began", "raised", "loop", "began"));
    ASSERT_TRUE(finished.IsDone());
    EXPECT_EQ(finished.Result(), Wait::Done);

    heard.clear();
    // One large step must raise all that it passes, in order: from .3 into the loop to 2.3, over
    // two ends of the loop.
    puppet->Advance(2);
    EXPECT_THAT(heard, ElementsAre("raised", "loop", "began", "raised", "loop", "began"));
}

TEST_F(SkeletonTest, AHeldAnimationIsScrubbedInSilenceAndThenRunsOn) {
    const auto entry = puppet->SetAnimation("wave", false);
    entry->SetTimeScale(0);
    // Jumping to .75 passes the events at 0 and .5 without raising them. With a time scale of 0
    // the entry then stays put and can't complete.
    entry->SetTrackTime(.75f);
    auto finished = entry->Completed();
    Seconds(2);
    EXPECT_FALSE(finished.IsDone());
    entry->SetTimeScale(1);
    // .75 + .3 is past the end at 1, so the waiting task finishes.
    Seconds(.3);
    EXPECT_TRUE(finished.IsDone());
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SkeletonTest, AListenerMayReplaceWhatPlays) {
    auto interrupted = puppet->SetAnimation("wave", true)->Completed();
    puppet->AddAnimation("reach", true);
    puppet->OnEvent.Connect(puppet, [this](const std::string&) {
        // Replaces the playing entry while its own event is being raised, and the replacement
        // later destroys the node from its completion.
        puppet->SetEmptyAnimation()->OnComplete.Connect(puppet, [this] { puppet->GetNode().Destroy(); });
    });
    puppet->Advance(3);
    // The rest of the 3 seconds must not go to the replaced wave, or "raised" would be heard too,
    // nor to the queued reach.
    EXPECT_THAT(heard, ElementsAre("began"));
    Frames();
    EXPECT_FALSE(puppet);
    ASSERT_TRUE(interrupted.IsDone());
    // The replaced entry never reached its end, so whoever waits is told of a cancellation and not
    // left waiting.
    EXPECT_EQ(interrupted.Result(), Wait::Cancelled);
}

TEST_F(SkeletonTest, ARemappedSpriteKeepsThePlaceAndBringsItsPivot) {
    Skin skin;
    skin.SetAttachment("hand", puppet->Data()->SetupAttachment("hand").Remapped(Sprite::Find("puppet_glove")));
    puppet->SetSkin(skin);
    // The attachment's x of 10 is kept, and the glove's own pivot moves its middle 2 further.
    EXPECT_THAT(Drawn(), IsAt(12, 20));

    puppet->Repack();
    EXPECT_THAT(Drawn(), IsAt(12, 20));
    ASSERT_EQ(painter.DrawCalls(), 1);
    // After repacking, the glove is drawn from a packed copy, so its texture differs from the one
    // the sprite was found in.
    EXPECT_NE(painter.Batches()[0].texture, Sprite::Find("puppet_glove")->texture);
    // Until the next packing, a picture worn since is drawn from its own texture.
    puppet->SetSkin({});
    Drawn();
    EXPECT_EQ(painter.Batches()[0].texture, Sprite::Find("puppet_hand")->texture);

    // An empty attachment in a skin hides the slot; it does not fall back to the default hand.
    skin.SetAttachment("hand", {});
    puppet->SetSkin(skin);
    EXPECT_EQ(puppet->ShownSprite("hand"), nullptr);

    puppet = Make("{scale: 10, SkeletonAnimation: {skeleton: Puppet, skin: winter, animation: reach}}")
                 .Get<SkeletonAnimation>();
    // The winter skin names only a sprite, yet the hand keeps its x: 12 from reach, 10 from the
    // slot and 2 from the glove's pivot.
    EXPECT_THAT(Drawn(), IsAt(24, 20));
}

TEST_F(SkeletonTest, AnUnknownAnimationIsAnErrorThatHoldsNobodyUp) {
    // The call still returns an entry that can be waited on, and a sequence that waits for it goes
    // on after the error is logged.
    auto finished = puppet->SetAnimation("dance", false)->Completed();
    Frames(2);
    EXPECT_TRUE(finished.IsDone());
    EXPECT_TRUE(log.Has("Puppet: no animation \"dance\""));
}

TEST_F(SkeletonTest, AMalformedSkeletonNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones: {leg: {parent: foot}}", "no earlier bone \"foot\""},
        {"slots: {hand: {sprite: puppet_paw}}", "puppet_paw"},
        {"animations: {a: {bones: {leg: {}}}}", "no bone \"leg\""},
        {"animations: {a: {bones: {arm: {rotate: [[1, 0], [0, 5]]}}}}", "must rise"},
        {"animations: {a: {bones: {arm: {translate: [[0, 5]]}}}}", "expected [time, x, y]"},
        {"animations: {a: {slots: {ring: {attachment: [[0, fist]]}}}}", "no attachment \"fist\""},
        {"animations: {a: {like: b}, b: {like: a}}", "in a circle"},
        {"animations: {a: {speed: 0}}", "above 0"},
    };
    for (int number = 0; const auto& [text, problem] : cases) {
        // A new name for each case keeps its text apart from the others and lets the message be
        // matched to its own file.
        const std::string path = fmt::format("Broken{}", number++);
        Resources::Provide(path + ".yaml", "include: Puppet\n" + text);
        EXPECT_THAT([&] { SkeletonData::Load(path); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(path + ".yaml:2"), testing::HasSubstr(problem))));
    }
}

// Two atlases, and a figure that wears a picture from each.
class PackedFigureTest : public EngineTest {
protected:
    PackedFigureTest() {
        art.Write("Cold/a.svg",
                  R"(<symbol id="cold_paw" viewBox="0 0 4 4"><path d="M0 0h4v4H0z" fill="#00f"/></symbol>)")
            .Write("Warm/b.svg",
                   R"(<symbol id="warm_paw" viewBox="0 0 4 4"><path d="M0 0h4v4H0z" fill="#f00"/></symbol>)")
            .Bake();
        Resources::Provide("Pair.yaml", R"(
bones: {root: {}}
slots:
  left: {bone: root, sprite: cold_paw, x: -10}
  right: {bone: root, sprite: warm_paw, x: 10}
animations: {rest: {duration: 1}})");
    }

    TestArt art;
};

TEST_F(PackedFigureTest, FiguresInTheDefaultSkinShareOneTextureAcrossAtlases) {
    Painter painter;
    painter.Begin(Rect::Around({}, Vec2(1000)));
    // Both figures have to be drawn by one painter, since the single draw call is counted over the
    // two together.
    for (const float x : {0.f, 100.f}) {
        Make(fmt::format("{{position: [{}, 0], SkeletonAnimation: {{skeleton: Pair}}}}", x))
            .Require<SkeletonAnimation>()
            .Draw(painter);
    }
    ASSERT_EQ(painter.DrawCalls(), 1);
    EXPECT_NE(painter.Batches()[0].texture, Sprite::Find("cold_paw")->texture);
    // Two figures of two pieces each, at six vertices a piece.
    EXPECT_EQ(painter.Vertices().size(), 4 * 6u);
}

// The skeleton has a hundred pixels to a unit: drawn at ten pixels a unit, each piece shows twenty of its full
// picture's pixels on a pixel of the screen, and at sixty, three and a third, which keeps the detail that it had.
TEST_F(PackedFigureTest, AFigureDrawnSmallKeepsOnlyTheLastHalvingInAPageThatSmallFiguresShare) {
    SkeletonAnimation& figure = Make("{SkeletonAnimation: {skeleton: Pair}}").Require<SkeletonAnimation>();
    const auto drawnFrom = [&](float pixelsPerUnit) {
        Painter painter;
        painter.Begin(Rect::Around({}, Vec2(1000)));
        painter.SetView(Affine::From({}, 0, Vec2(pixelsPerUnit)));
        figure.Draw(painter);
        return painter.Batches().at(0).texture;
    };
    // The order of these calls matters: 60 gives the small texture after 10 and the full one after
    // 100, because the figure keeps its detail between the two limits.
    const Texture* full = drawnFrom(100);
    const Texture* small = drawnFrom(10);
    EXPECT_EQ(full->FinestLevel(), 0);
    EXPECT_EQ(small->FinestLevel(), Texture::kHalvings);
    EXPECT_EQ(drawnFrom(60), small);
    EXPECT_EQ(drawnFrom(100)->FinestLevel(), 0);
    EXPECT_EQ(drawnFrom(60)->FinestLevel(), 0);
}

// Small packs so large that a page holds two of them.
class PackPageTest : public EngineTest {
protected:
    static constexpr auto kSmall = SpritePack::Detail::Small;

    PackPageTest() {
        std::string symbols;
        for (int i = 0; i < 7; ++i)
            symbols += fmt::format(R"(<symbol id="block{}" viewBox="0 0 1000 1000" data-bake="1">)"
                                   R"(<path d="M0 0h1000v1000H0z" fill="#fff"/></symbol>)",
                                   i);
        art.Write("Blocks/a.svg", symbols).Bake();
        for (int i = 0; i < 7; ++i) blocks.push_back(Sprite::Find(fmt::format("block{}", i)));
    }

    // The page and the place where the pack's first copy lies, which a pack takes when it is drawn.
    std::pair<const Texture*, int> Room(const SpritePack& pack) {
        // Asking for a packed sprite is what takes the room, so a call to Room counts as drawing
        // the pack.
        const Sprite& copy = *pack.Packed(0, blocks[0]);
        return {copy.texture, copy.region.y};
    }

    TestArt art;
    std::vector<const Sprite*> blocks;
};

TEST_F(PackPageTest, APackNotDrawnOfLateGivesUpItsRoomAndTakesAnotherWhenDrawn) {
    const SpritePack idle(blocks, kSmall), drawn(blocks, kSmall);
    // From here on idle must not be asked for its room until the end, since that would count as a
    // new use.
    const auto idleRoom = Room(idle);
    Seconds(1);
    const auto drawnRoom = Room(drawn);
    ASSERT_EQ(idleRoom.first, drawnRoom.first);
    ASSERT_NE(idleRoom.second, drawnRoom.second);
    // idle has now gone undrawn for 2.5 seconds and drawn for 1.5; only the first is long enough
    // to lose its place.
    Seconds(1.5);

    const SpritePack next(blocks, kSmall);
    EXPECT_EQ(Room(next), idleRoom);
    EXPECT_EQ(Room(drawn), drawnRoom);
    // next and drawn fill the first page between them, so idle has to go to another.
    EXPECT_NE(Room(idle).first, idleRoom.first);
}

}  // namespace
}  // namespace velvaro
