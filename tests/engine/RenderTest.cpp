/*
 * Checks what is drawn, in which order, and what it costs in draw calls and texture memory. The
 * WorldTest cases build node trees and ask for the drawing order or the camera's position. The
 * PixelTest cases run with two drivers: they put shapes into a painter, or have the renderer draw
 * a whole frame, and read pixels back. The painter keeps its shapes until Begin, so what a test
 * adds lies over the fixture's black fill and over what the test drew before.
 */
#include "engine/render/Camera.h"
#include "engine/render/Frame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpritePack.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldDrawable.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestArt.h"

namespace velvaro {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{}, kBlack{0, 0, 0};
constexpr Rect kAll{{0, 0}, {64, 64}};

MATCHER_P(Looks, color, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    // The channel that differs most decides, and may be off by about 7 steps of 255. Alpha is not
    // compared.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < .03f;
}

using WorldTest = EngineTest;

TEST_F(WorldTest, DrawsByOrderThenFromTheTopDownWithGroupsKeptTogether) {
    Make(R"(
        children:
          - {name: roof, position: [0, 9], SpriteRenderer: {order: 1}}
          - {name: near, position: [0, 1], SpriteRenderer: {}}
          - name: table
            position: [0, 2]
            SpriteRenderer: {}
            SortingGroup: {}
            children:
              - {name: cup, position: [0, 5], SpriteRenderer: {order: 7}}
              - {name: cloth, position: [0, 6], SpriteRenderer: {}}
              - {SortingGroup: {order: -1}, children: [{name: shadow, SpriteRenderer: {order: 9}}]}
          - {name: far, position: [0, 3], SpriteRenderer: {}}
          - {name: inactive, active: false, SpriteRenderer: {}}
          - {name: disabled, SpriteRenderer: {enabled: false}})");
    std::vector<std::string> names;
    for (const WorldDrawable* each : WorldDrawable::DrawingOrder()) names.push_back(each->GetNode().Name());
    // Order comes first, so roof is last in spite of its height; then y falls from far at 3
    // through table at 2 to near at 1. Orders inside a group count only there: cup's 7 does not
    // lift it over near, and shadow's 9 stays within a group of order -1. Cloth lies higher than
    // table yet follows it, as members of equal order go by the tree.
    EXPECT_THAT(names, testing::ElementsAre("far", "shadow", "table", "cloth", "cup", "near", "roof"));
}

// The members of each group are kept from frame to frame, so each change is made after the order was asked for.
TEST_F(WorldTest, TheDrawingOrderFollowsEveryChangeOfTheTree) {
    const auto sprite = [](Node& node) -> SpriteRenderer& { return node.Require<SpriteRenderer>(); };
    // With nothing changed, a parent comes before its children and siblings go in tree order.
    // Hiding b, destroying it or making it a group takes c along, but an order of c's own can put
    // it ahead of b.
    const std::pair<std::function<void(Node&)>, std::vector<std::string>> cases[] = {
        {[](Node&) {}, {"a", "b", "c"}},
        {[](Node& g) { g.Find("a")->AddChild("g").Add<SpriteRenderer>(); }, {"a", "g", "b", "c"}},
        {[](Node& g) { g.Find("f")->Add<SpriteRenderer>(); }, {"a", "b", "c", "f"}},
        {[](Node& g) { g.Find("b/c")->SetParent(*g.Find("a")); }, {"a", "c", "b"}},
        {[](Node& g) { g.Find("a")->SetAsLastSibling(); }, {"b", "c", "a"}},
        {[](Node& g) { g.Find("d")->SetActive(true); }, {"a", "b", "c", "d"}},
        {[](Node& g) { g.Find("b")->SetActive(false); }, {"a"}},
        {[&](Node& g) { sprite(*g.Find("e")).SetEnabled(true); }, {"a", "b", "c", "e"}},
        {[&](Node& g) { sprite(*g.Find("a")).SetEnabled(false); }, {"b", "c"}},
        {[&](Node& g) { sprite(*g.Find("b/c")).SetOrder(-1); }, {"c", "a", "b"}},
        {[](Node& g) { g.Find("b")->Add<SortingGroup>().SetOrder(-1); }, {"b", "c", "a"}},
        {[&](Node& g) {
             g.Find("b")->Destroy();
             Frames();
         },
         {"a"}},
    };
    for (const auto& [change, expected] : cases) {
        Node& group = Make(R"(
            SortingGroup: {}
            children:
              - {name: a, SpriteRenderer: {}}
              - {name: b, SpriteRenderer: {}, children: [{name: c, SpriteRenderer: {}}]}
              - {name: d, active: false, SpriteRenderer: {}}
              - {name: e, SpriteRenderer: {enabled: false}}
              - {name: f})");
        // Asked for its effect alone: the kept members are now filled in, and the change that
        // follows has to reach them.
        WorldDrawable::DrawingOrder();
        change(group);
        std::vector<std::string> names;
        for (const WorldDrawable* each : WorldDrawable::DrawingOrder()) {
            // Leaves out whatever else is in the world, so the result depends on this case's group
            // alone.
            if (each->GetNode().IsWithin(group)) names.push_back(each->GetNode().Name());
        }
        EXPECT_EQ(names, expected);
        group.Destroy();
        Frames();
    }
}

TEST_F(WorldTest, TheCameraFillsTheColumnAndBlendsOrCuts) {
    Node& rig = Make("{Camera: {}, VirtualCamera: {orthographicSize: 38}}");
    Node& target = Make("position: [50, 32]");
    rig.Require<VirtualCamera>().SetFollow(&target);
    Frames();
    // There is no earlier state to blend from, so the first frame puts the rig right on its
    // target.
    EXPECT_EQ(rig.Position(), Vec2(50, 32));

    Screen::SetSize({2000, 512});
    // The column is 9/16 as wide as the screen is high: 288 for 512, which leaves (2000 - 288) / 2
    // = 856 on either side.
    EXPECT_EQ(Screen::Column(), (Rect{{856, 0}, {1144, 512}}));
    // The middle of the top edge lies orthographicSize above the rig: 32 + 38 = 70.
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorldPoint({1000, 512}), Vec2(50, 70)), .001f);

    target.SetPosition({90, 32});
    Frames(3);
    // Three frames into the blend the rig is on its way from 50 to 90, neither still waiting nor
    // there yet.
    EXPECT_THAT(rig.Position().x, testing::AllOf(testing::Gt(55), testing::Lt(80)));
    Seconds(2);
    EXPECT_EQ(rig.Position(), Vec2(90, 32));
    target.SetPosition({10, 32});
    // Makes the next frame cut to the target; otherwise the rig would blend as it did above.
    rig.Require<VirtualCamera>().SetPreviousStateIsValid(false);
    Frames();
    EXPECT_EQ(rig.Position(), Vec2(10, 32));
}

// Seen upright, the quarters picture is blue and white above, red and green below, so the colour
// of a pixel tells which corner of it landed there. The black fill is the first batch of a test
// and counts in DrawCalls.
class PixelTest : public EngineTest, public testing::WithParamInterface<Renderer::Driver> {
protected:
    PixelTest() {
        art.Write("Test/a.svg", R"(
            <symbol id="quarters" viewBox="0 0 16 16" data-border="8 8 0 0" data-ppu="1" data-pivot="0 0">
              <path d="M0 0h16v16H0z" fill="#fff"/><path d="M0 8h8v8H0z" fill="#f00"/>
              <path d="M8 8h8v8H8z" fill="#0f0"/><path d="M0 0h8v8H0z" fill="#00f"/>
            </symbol>
            <symbol id="disc" viewBox="0 0 16 16"><circle cx="8" cy="8" r="6" fill="#fff"/></symbol>
            <symbol id="speck" viewBox="0 0 64 64" data-ppu="1" data-pivot="0 0">
              <circle cx="12" cy="50" r="6" fill="#fff"/>
            </symbol>
            <symbol id="stripes" viewBox="0 0 120 120" data-bake="1">
              <path d="M0 0h120v120H0z"/><path d="M0 60h120" stroke="#fff" stroke-width="120" stroke-dasharray="2"/>
            </symbol>)")
            .Bake();
        Screen::SetSize(kAll.max);
        painter.Begin(kAll);
        painter.Fill({}, kAll, kBlack);
    }

    // The painter is not emptied, so a later Shot draws the same shapes again, along with those
    // added since.
    Picture Shot() {
        renderer.Draw(painter);
        return renderer.Capture();
    }

    // Whether the next frame looks as it would to a renderer of its own, to which the texture that the painter was
    // last given is new.
    bool DrawsAsIfAnew() {
        renderer.DrawFrame();
        const Picture drawn = renderer.Capture();
        // Has neither textures nor a last frame to build on, so it must draw everything.
        Renderer anew{GetParam()};
        // Repeats the painting that DrawFrame did, so nothing that is painted may change between
        // the two.
        PaintFrame(painter);
        anew.Draw(painter);
        return drawn.pixels == anew.Capture().pixels;
    }

    TestArt art;
    Painter painter;
    Renderer renderer{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Drivers, PixelTest, testing::Values(Renderer::Driver::Best, Renderer::Driver::Software),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

TEST_P(PixelTest, ShowsTheWorldUprightInTheColumnAndLoadsOnlyWhatIsSeen) {
    Make("{Camera: {orthographicSize: 32}}");
    Node& sprite = Make("{position: [40, 0], SpriteRenderer: {sprite: quarters, flipX: true}}");
    renderer.DrawFrame();
    // The column runs from pixel 14 to 50, which at one unit a pixel is -18 to 18 in the world.
    // Flipped about its pivot at 40, the sprite covers 24 to 40, outside the column, so no texture
    // is loaded.
    EXPECT_EQ(renderer.TextureBytes(), 0u);

    sprite.SetPosition({24, 0});
    renderer.DrawFrame();
    const Picture shot = renderer.Capture();
    // The sprite now covers 8 to 24. Pixel 44 is 12 in the world and, mirrored, 12 from the
    // picture's left edge; at a height of 4 that is the green quarter.
    EXPECT_THAT(shot.At(44, 36), Looks(kGreen));
    EXPECT_THAT(shot.At(44, 44), Looks(kWhite));
    EXPECT_THAT(shot.At(49, 44), Looks(kBlue));
    // Pixel 52 lies past the column's end at 50. The sprite reaches that far, but must not show
    // there.
    EXPECT_EQ(shot.At(52, 44), shot.At(0, 0));
}

TEST_P(PixelTest, ClipsWithoutBreakingTheBatch) {
    const Sprite& quarters = Sprite::Require("quarters");
    painter.Draw(quarters, {}, {{0, 0}, {8, 8}});
    {
        const Painter::Clip clip(painter, {{16, 16}, {40, 64}});
        // Turned by 90 degrees about (64, 0), a point (x, y) of the picture lands at (64 - y, x).
        // Pixel (20, 20) thus shows the point (20, 44), in the upper left quarter, which is blue.
        painter.Draw(quarters, Affine::From({64, 0}, 90, Vec2(1)), kAll);
    }
    // One call for the black fill and one for both pictures, though only the second is clipped.
    EXPECT_EQ(painter.DrawCalls(), 2);
    const Picture shot = Shot();
    EXPECT_THAT(shot.At(20, 20), Looks(kBlue));
    EXPECT_THAT(shot.At(37, 50), Looks(kGreen));
    EXPECT_THAT(shot.At(42, 50), Looks(kBlack));
}

TEST_P(PixelTest, AShapeJoinsAnEarlierBatchOfItsTextureOnlyWhenNothingSinceLiesUnderIt) {
    const Sprite& quarters = Sprite::Require("quarters");
    painter.Draw(quarters, {}, {{0, 0}, {8, 8}});
    painter.Fill({}, {{20, 0}, {28, 8}}, kRed);
    painter.Draw(quarters, {}, {{40, 0}, {48, 8}});
    // The red fill joins the black one and the second picture joins the first, as neither overlaps
    // what was drawn in between.
    EXPECT_EQ(painter.DrawCalls(), 2);

    painter.Fill({}, {{36, 4}, {52, 20}}, kGreen);
    painter.Draw(quarters, {}, {{48, 16}, {56, 24}});
    // Green covers part of the second picture, and the third picture covers part of green. Joining
    // an earlier batch would put either one under what it should hide, so each opens a batch of
    // its own.
    EXPECT_EQ(painter.DrawCalls(), 4);
    const Picture shot = Shot();
    EXPECT_THAT(shot.At(24, 4), Looks(kRed));
    EXPECT_THAT(shot.At(42, 2), Looks(kRed));
    EXPECT_THAT(shot.At(42, 6), Looks(kGreen));
    EXPECT_THAT(shot.At(50, 18), Looks(kRed));
}

TEST_P(PixelTest, DrawsSlicesPartsSectorsAndLight) {
    const Sprite& quarters = Sprite::Require("quarters");
    // The border keeps the left and lower 8 units at their size while the rest stretches from 8 to
    // 24, so the colours meet at 8 and not in the middle at 16.
    painter.DrawSliced(quarters, {}, {{0, 0}, {32, 32}}, 1);
    // The part keeps its place and scale within the rectangle: .75 of 32 ends at pixel 56, and the
    // rest stays bare.
    painter.DrawPart(quarters, {}, {{32, 0}, {64, 32}}, {{0, 0}, {.75f, 1}});
    // A negative sweep turns clockwise: from straight up past the right and the bottom to 90 - 225
    // = -135 degrees, the lower left diagonal.
    painter.DrawSector(quarters, {}, {{0, 32}, {32, 64}}, 90, -225);
    painter.Fill({}, {{32, 32}, {64, 64}}, kBlue);
    // At (40, 40) half of the picture's red is added to the blue beneath, which stays as it was.
    painter.Draw(quarters, {}, {{32, 32}, {64, 64}}, kWhite.WithAlpha(.5f), Blend::Additive);
    const Picture shot = Shot();
    const std::tuple<int, int, Color> expected[] = {
        {5, 5, kRed},          {12, 4, kGreen}, {12, 12, kWhite},                   // sliced
        {52, 8, kGreen},       {60, 8, kBlack},                                     // part
        {24, 56, kWhite},      {12, 35, kRed},  {3, 44, kBlack},  {8, 56, kBlack},  // sector
        {40, 40, {.5f, 0, 1}},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(shot.At(x, y), Looks(color)) << x << ", " << y;
}

TEST_P(PixelTest, LeavesOutWhatIsClearAroundAPictureAndLooksTheSame) {
    const Sprite& speck = Sprite::Require("speck");
    Sprite whole = speck;
    // Counts the clear surroundings as visible too, so this copy is drawn without trimming.
    whole.visible = {{0, 0}, {1, 1}};
    for (const float side : {64.f, 23.f}) {
        const auto shoot = [&](const Sprite& sprite) {
            painter.Begin(kAll);
            painter.Fill({}, kAll, kBlack);
            painter.Draw(sprite, {}, {{0, 0}, Vec2(side)});
            return Shot();
        };
        // The trimmed picture has to be shot second, because the batches read next are those of
        // the last drawing.
        const Picture wholly = shoot(whole), trimmed = shoot(speck);
        const Painter::Batch& drawn = painter.Batches().back();
        float drawnWidth = 0;
        for (int i = drawn.firstVertex; i < drawn.firstVertex + drawn.vertexCount; ++i)
            drawnWidth = std::max(drawnWidth, painter.Vertices()[i].position.x);
        // The speck ends at 18 of 64, or .28 of the side, while the whole picture would reach the
        // full side.
        EXPECT_LT(drawnWidth, side / 2) << side;
        // The middle of the speck, 12/64 across and 14/64 up.
        EXPECT_THAT(trimmed.At(ToInt(side * .19f), ToInt(side * .22f)), Looks(kWhite)) << side;
        // The software renderer rounds the corners, which moves the picture within its shape.
        if (!renderer.IsAccelerated()) continue;
        for (size_t i = 0; i < trimmed.pixels.size(); ++i)
            ASSERT_NEAR(trimmed.pixels[i], wholly.pixels[i], 1) << side << " at " << i;
    }
}

TEST_P(PixelTest, EdgesHaveNoFringeAtAnySize) {
    painter.Fill({}, kAll, kWhite);
    for (const float side : {5.f, 11.f, 47.f})
        painter.Draw(Sprite::Require("disc"), {}, Rect::Around(Vec2(side * .7f + .3f), Vec2(side)));
    // White discs on white leave no trace unless their soft edges mix in something darker or
    // clearer.
    EXPECT_THAT(Shot().pixels, testing::Each(testing::Ge(250)));
}

TEST_P(PixelTest, ShrunkenPicturesAreAveraged) {
    ASSERT_EQ(renderer.IsAccelerated(), GetParam() == Renderer::Driver::Best);
    if (!renderer.IsAccelerated()) return;
    const Sprite* stripes = Sprite::Find("stripes");
    const SpritePack pack({&stripes, 1});
    painter.Draw(*stripes, {}, {{0, 0}, {23, 23}});
    painter.Draw(*pack.Packed(0, stripes), {}, {{0, 32}, {23, 55}});
    const Picture shot = Shot();
    // The stripes are 2 pixels wide and the picture shrinks from 120 to 23, so a screen pixel
    // covers about 5.2 of its pixels, more than one black and white pair. Averaged they come to
    // gray; picked singly they would be black or white. The pixels at the picture's sides are left
    // out.
    for (int x = 2; x < 21; ++x) {
        for (const int y : {10, 42}) EXPECT_THAT(shot.At(x, y), Looks(Color{.5f, .5f, .5f}));
    }
}

TEST_P(PixelTest, KeepsTheFullPicturesOnlyWhereTheScreenCanShowThem) {
    const Sprite& quarters = Sprite::Require("quarters");
    const Texture& page = *quarters.texture;
    const size_t full = page.RowBytes() * page.Height();
    painter.Draw(quarters, {}, {{0, 0}, {32, 32}});
    const Picture small = Shot();
    // On so small a screen the accelerated renderer holds the page halved both ways, a quarter of
    // its bytes.
    EXPECT_EQ(renderer.TextureBytes(), renderer.IsAccelerated() ? full / 4 : full);
    EXPECT_THAT(small.At(24, 8), Looks(kGreen));

    Screen::SetSize(Screen::kDesignSize * 2.f);
    EXPECT_EQ(Shot().At(24, 8), small.At(24, 8));
    EXPECT_EQ(renderer.TextureBytes(), full);
}

TEST_P(PixelTest, APackLooksLikeItsOriginals) {
    const std::array sprites{Sprite::Find("disc"), Sprite::Find("stripes"), Sprite::Find("quarters")};
    const auto paint = [&](const SpritePack& pack) {
        painter.Begin(kAll);
        // Place 1 is packed but not drawn, and the second picture overlaps the first by 16 pixels,
        // so a mix-up of places or a wrong edge would show.
        for (float at = 0; const size_t place : {2, 0}) {
            painter.Draw(*pack.Packed(place, sprites[place]), {}, {Vec2(at), Vec2(at + 32)});
            at += 16;
        }
        return Shot().pixels;
    };
    EXPECT_EQ(paint(SpritePack(sprites)), paint(SpritePack({})));
}

// Small packs share a texture, so the room of one that went is taken by the next, which must show pictures of its own.
TEST_P(PixelTest, APackInTheRoomOfOneThatWentShowsItsOwnPictures) {
    constexpr auto kSmall = SpritePack::Detail::Small;
    const Sprite *quarters = Sprite::Find("quarters"), *disc = Sprite::Find("disc");
    auto gone = std::make_unique<SpritePack>(std::span(&quarters, 1), kSmall);
    const SpritePack stays({&disc, 1}, kSmall);
    // A copy, as the pack it comes from is destroyed below while its texture and region are still
    // compared.
    const Sprite before = *gone->Packed(0, quarters);
    ASSERT_EQ(before.texture, stays.Packed(0, disc)->texture);
    painter.Draw(before, {}, kAll);
    EXPECT_THAT(Shot().At(24, 40), Looks(kBlue));
    // The page keeps no more than its last halving's pixels, whether the renderer keeps halvings or not.
    EXPECT_LT(renderer.TextureBytes(), size_t{16} << 20);

    gone.reset();
    const SpritePack next({&disc, 1}, kSmall);
    const Sprite& after = *next.Packed(0, disc);
    // Unless the new pack got the same room, the check that follows would prove nothing, so the
    // test stops here.
    ASSERT_EQ(std::pair(after.texture, after.region.x), std::pair(before.texture, before.region.x));
    painter.Begin(kAll);
    painter.Draw(after, {}, kAll);
    // The pixel is about 11 from the centre, well inside the disc's radius of 24. It was blue
    // while the earlier pack had this room.
    EXPECT_THAT(Shot().At(24, 40), Looks(kWhite));
}

TEST_P(PixelTest, ShowsChangesToAWrittenTexture) {
    PixelTexture texture(8, 8);
    painter.Draw(Sprite::Of(texture), {}, kAll);
    EXPECT_THAT(Shot().At(32, 56), Looks(kBlack));
    // Rows count from the top: the first four of eight are the upper half of the screen, and the
    // lower half must stay as it was.
    std::ranges::fill(texture.Edit(0, 4), 255);
    EXPECT_THAT(Shot().At(32, 56), Looks(kWhite));
    EXPECT_THAT(Shot().At(32, 8), Looks(kBlack));
}

// The screen's tiles are 32 pixels wide, so each quarter of this one is drawn again only when what lies on it changes.
// Its column is 36 pixels wide in the middle.
TEST_P(PixelTest, AFrameDrawnOverTheLastLooksAsIfDrawnAnew) {
    const Sprite& quarters = Sprite::Require("quarters");
    PixelTexture red(8, 8), written(8, 8);
    // Edit counts in bytes, so the step is one whole pixel, set to opaque red.
    for (size_t i = 0; i < red.Edit().size(); i += Texture::kBytesPerPixel)
        std::ranges::copy(std::array{255, 0, 0, 255}, red.Edit().begin() + i);
    Rect back{{0, 0}, {64, 32}}, moving{{16, 4}, {24, 12}};
    bool shown = true;
    const Object overlays;
    OnPaintOverlays().Connect(&overlays, [&](Painter& on) {
        on.Fill({}, kAll, kBlack);
        on.Draw(quarters, {}, back);
        if (shown) on.Draw(Sprite::Of(red), {}, moving);
        // Being half clear, this would come out denser wherever it was painted over the last frame
        // without the backdrop first.
        on.Draw(quarters, {}, {{8, 8}, {56, 56}}, kWhite.WithAlpha(.5f));
        on.Draw(Sprite::Of(written), {}, {{16, 40}, {28, 52}});
    });
    // The first empty change stands for a renderer with no last frame, the second for a frame
    // equal to the last. When the red picture jumps from the lower left tile to the upper right,
    // both the place it left and the place it reached must be renewed.
    const std::function<void()> changes[] = {
        [] {},
        [] {},
        [&] { moving = {{18, 4}, {26, 12}}; },
        [&] { std::ranges::fill(written.Edit(), 255); },
        [&] { moving = {{40, 44}, {48, 52}}; },
        [&] { moving = {{18, 4}, {26, 12}}; },
        // Both tiles of the left column change, and are drawn as one area, which the backdrop crosses at its foot.
        [&] { moving = {{18, 4}, {26, 60}}; },
        [&] { back = {{0, 0}, {64, 30}}; },
        [&] { shown = false; },
        [] {},
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_TRUE(DrawsAsIfAnew()) << "after change " << i;
    }
}

// The screen's column is 36 pixels wide in the middle of either size. Nothing on it but the fill is ever shared with
// the last frame, and the written picture lies on it at the same pixels.
TEST_P(PixelTest, AFrameOfASizeShownBeforeLooksAsIfDrawnAnew) {
    PixelTexture written(8, 8);
    std::ranges::fill(written.Edit(), 255);
    bool filled = true;
    const Object overlays;
    OnPaintOverlays().Connect(&overlays, [&](Painter& on) {
        if (filled) on.Fill({}, kAll, kBlue);
        on.Draw(Sprite::Of(written), {}, {{16, 4}, {40, 60}});
    });
    EXPECT_TRUE(DrawsAsIfAnew());
    EXPECT_TRUE(DrawsAsIfAnew());
    filled = false;
    Screen::SetSize({60, 64});
    EXPECT_TRUE(DrawsAsIfAnew());
    // The first size returns, but without the fill: a picture kept from that size would still have
    // the blue in it.
    Screen::SetSize(kAll.max);
    EXPECT_TRUE(DrawsAsIfAnew());
}

// White, and ready to be made only once told, as a page is once it has been decoded; making it before then waits.
class SlowTexture final : public Texture {
public:
    SlowTexture() : Texture(8, 8, Content::Changing) {}

    bool Prepare(int) const override { return ready; }
    // Does its work whether or not ready is set, so a renderer that will not hold any longer still
    // gets the picture.
    void Upload(TextureWriter& writer) const override { writer.Write(0, std::vector<uint8_t>(RowBytes() * 8, 255)); }

    bool ready = false;
};

TEST_P(PixelTest, AFrameThatWouldWaitForAPictureKeepsTheLastOneForAFewFramesAtMost) {
    SlowTexture slow;
    painter.Draw(Sprite::Of(slow), {}, {{0, 0}, {32, 64}});
    const auto drawn = [&] {
        renderer.Draw(painter, Renderer::Unready::Hold);
        return renderer.Capture().At(16, 32);
    };
    // Nothing was shown before, so the first picture waits.
    EXPECT_THAT(drawn(), Looks(kWhite));

    SlowTexture later;
    painter.Begin(kAll);
    painter.Fill({}, kAll, kBlack);
    painter.Draw(Sprite::Of(later), {}, {{32, 0}, {64, 64}});
    // The texture does not become ready here, so the last frame, white on the left, stays for
    // kHeldFrames draws. The next draw goes ahead regardless and shows black on the left.
    for (int frame = 0; frame < Renderer::kHeldFrames; ++frame) EXPECT_THAT(drawn(), Looks(kWhite)) << frame;
    EXPECT_THAT(drawn(), Looks(kBlack));
    EXPECT_THAT(renderer.Capture().At(48, 32), Looks(kWhite));

    SlowTexture soon;
    painter.Begin(kAll);
    painter.Fill({}, kAll, kBlack);
    painter.Draw(Sprite::Of(soon), {}, kAll);
    // The frame just drawn ended the earlier hold, so holding starts over for this picture.
    EXPECT_THAT(drawn(), Looks(kBlack));
    soon.ready = true;
    EXPECT_THAT(drawn(), Looks(kWhite));
    EXPECT_THAT(Shot().At(48, 32), Looks(kWhite));
}

TEST_P(PixelTest, LetsGoOfTheStaleWhenRoomIsShort) {
    painter.Draw(Sprite::Require("quarters"), {}, {{0, 0}, {32, 32}});
    Shot();
    painter.Begin(kAll);
    Seconds(TextureStore::kIdleSeconds + 1);
    Shot();
    // Being idle is not enough to be dropped while there is room.
    EXPECT_GT(renderer.TextureBytes(), 0u);

    // Fills the budget by itself: 8192 pixels a row, with as many rows as the bytes allow. The
    // total can equal the budget only if the earlier page was let go.
    const PixelTexture huge(8192, TextureStore::kBudgetBytes / 8192 / Texture::kBytesPerPixel);
    painter.Draw(Sprite::Of(huge), {}, kAll);
    Shot();
    EXPECT_EQ(renderer.TextureBytes(), TextureStore::kBudgetBytes);
}

TEST_P(PixelTest, ForgetsPicturesThatAreNoLongerDrawn) {
    painter.Draw(Sprite::Require("quarters"), {}, {{0, 0}, {32, 32}});
    Shot();
    const size_t drawn = renderer.TextureBytes();
    painter.Begin(kAll);
    Seconds(TextureStore::kForgottenSeconds - 1);
    Shot();
    EXPECT_EQ(renderer.TextureBytes(), drawn);
    // The first wait ended a second short of the limit, so two more seconds pass it by one.
    Seconds(2);
    Shot();
    EXPECT_EQ(renderer.TextureBytes(), 0u);
}

}  // namespace
}  // namespace velvaro
