/*
 * Bakes small SVG sheets into sprites and checks their geometry, their colours, the messages about
 * faults and which folders are baked again. The tests write sheets, parts and palettes through
 * TestArt, whose Bake returns the text it reports, and then look the results up through Sprite.
 * ColorOf goes the rest of the way: it draws a sprite and reads one pixel back.
 */
#include <fstream>

#include "engine/render/Renderer.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestArt.h"

namespace velvaro {
namespace {

using testing::HasSubstr;

class BakeTest : public EngineTest {
protected:
    Color ColorOf(std::string_view name) {
        Painter painter;
        painter.Begin({{0, 0}, {9, 9}});
        painter.Draw(Sprite::Require(name), {}, {{0, 0}, {9, 9}});
        // A renderer made for this call holds no texture from before the last bake.
        Renderer renderer(Renderer::Driver::Software);
        renderer.Draw(painter);
        return renderer.Capture().At(4, 4);
    }

    TestArt art;
};

TEST_F(BakeTest, KeepsWhatASymbolSaysOfItself) {
    art.Write("Test/A/a.svg", R"(
        <symbol id="plain" viewBox="0 0 10 20"/>
        <symbol id="full" viewBox="-10 -30 40 40" data-origin="0 0" data-size="20 20" data-ppu="16" data-border="1 2 3 4" data-bake="3"/>)");
    art.Write("Test/B/b.svg", R"(<symbol id="plain" viewBox="0 0 7 7"/>)").Bake();

    const Sprite& full = Sprite::Require("full");
    // The box of 40 is halved by data-size, so the origin lies 5 from the left and 15 from the
    // right. SVG counts downwards and the world upwards, so the same holds from the bottom and the
    // top; data-ppu then divides by 16.
    EXPECT_EQ(full.WorldRect(), (Rect{Vec2(-5.f / 16), Vec2(15.f / 16)}));
    // 40 units at the 3 pixels each that data-bake asks for. Without it there are 2, as the 14 for
    // a width of 7 shows below.
    EXPECT_EQ(full.region.width, 120);
    EXPECT_EQ(full.border.right, 3);
    EXPECT_EQ(Sprite::Require("Test/A/plain").LocalRect(), (Rect{{-5, -10}, {5, 10}}));
    EXPECT_EQ(Sprite::Require("Test/B/plain").region.width, 14);
    EXPECT_EQ(Sprite::AllIn("Test/A").size(), 2u);
    // Both folders have a plain, so the bare name is ambiguous. The sprite is named on the second
    // line of the YAML, which is where the error must point.
    for (const auto& [name, problem] : {std::pair{"plain", "which sprite"}, {"absent", "no sprite"}}) {
        EXPECT_THAT([&] { Make(fmt::format("name: A\nSpriteRenderer: {{sprite: {}}}", name)); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(problem))));
    }
}

TEST_F(BakeTest, FillsSharedPartsFromPalettes) {
    // Here blue leaves main out and takes it from defaults, hall names an entry of paint, and shed
    // gives its own values in place.
    art.Write("_palettes.yaml", R"(
        paint: {defaults: {main: "#0000ff"}, red: {main: "#ff0000"}, blue: {}}
        wall: {hall: {paint: red}, shed: {paint: {main: "#00ff00"}}})");
    art.Write(
        "_parts.svg",
        R"(<defs><g id="coat"><use href="#slab" fill="{paint.main}"/></g><rect id="slab" width="4" height="4"/></defs>)");
    art.Write("Test/a.svg", R"(
        <symbol id="pot_{paint}" viewBox="0 0 4 4" data-each="paint"><use href="#coat"/></symbol>
        <symbol id="wall_{wall}" viewBox="0 0 4 4" data-each="wall"><use href="#coat"/></symbol>)")
        .Bake();

    // Two paints and two walls; defaults makes no sprite.
    EXPECT_EQ(Sprite::AllIn("Test").size(), 4u);
    EXPECT_EQ(ColorOf("pot_blue"), (Color{0, 0, 1}));
    EXPECT_EQ(ColorOf("wall_hall"), (Color{1, 0, 0}));
    EXPECT_EQ(ColorOf("wall_shed"), (Color{0, 1, 0}));
}

TEST_F(BakeTest, NamesTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a" viewBox="0 0 4 4"><g></symbol>)", "a.svg:1: Opening and ending tag mismatch"},
        {R"(<symbol id="a"/>)", "a.svg:1: a: a symbol needs an id and a viewBox"},
        {R"(<symbol id="a" viewBox="0 0 4 4"><use href="#b"/></symbol>)", "a: #b is not defined"},
        {R"(<symbol id="a" viewBox="0 0 4 4"><g fill="{x.y}"/></symbol>)", "a: {x.y} has no value"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-each="x"/>)", "a: there is no palette"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-pivot="1"/>)", "a: data-pivot needs 2 numbers"},
        {R"(<symbol id="a" viewBox="0 0 4 4"/><symbol id="a" viewBox="0 0 4 4"/>)", "a is also made by"},
        {R"(<symbol id="a" viewBox="0 0 4 4000"/>)", "a: too large"},
    };
    // Each case writes over the sheet of the one before, so the earlier fault is gone.
    for (const auto& [sheet, message] : cases) {
        EXPECT_THAT(art.Write("Test/a.svg", sheet).Bake(), HasSubstr(message));
        EXPECT_FALSE(art.Succeeded());
    }
}

TEST_F(BakeTest, BakesAgainOnlyWhatAChangeReaches) {
    art.Write("_parts.svg", R"(<rect id="slab" width="4" height="4" fill="red"/>)");
    art.Write("Test/A/a.svg", R"(<symbol id="user" viewBox="0 0 4 4"><use href="#slab"/></symbol>)");
    art.Write("Test/B/b.svg", R"(<symbol id="other" viewBox="0 0 4 4"/>)").Bake();
    // The whole output is compared, so a line about Test/B, which uses nothing from the parts,
    // would fail this.
    EXPECT_EQ(art.Write("_parts.svg", R"(<rect id="slab" width="4" height="4" fill="blue"/>)").Bake(),
              "Baking Test/A (1 sprites)\n");
    EXPECT_EQ(Sprite::AllIn("Test/A").size(), 1u);
    EXPECT_EQ(ColorOf("user"), (Color{0, 0, 1}));
}

TEST_F(BakeTest, DamagedFilesAreReportedAndTheRestGoesOn) {
    art.Write("Test/a.svg", R"(<symbol id="torn" viewBox="0 0 4 4"><path d="M0 0h4v4H0z"/></symbol>)").Bake();
    for (const auto& file : std::filesystem::directory_iterator(art.Baked())) {
        // The atlas that lists torn is left whole, so the sprite is still found and the fault
        // shows when its page is read.
        if (file.path().extension() == ".page") std::filesystem::resize_file(file, 5);
    }
    std::ofstream(art.Baked() / "bad.atlas") << "Bad\npage 4 x";
    ColorOf("torn");
    EXPECT_TRUE(log.Has("bad.atlas: damaged"));
    EXPECT_TRUE(log.Has(".page: missing or damaged"));
}

}  // namespace
}  // namespace velvaro
