/*
 * Checks the breaking, measuring and drawing of text, with most expected values in terms of the
 * glyph size: a Chinese character is as wide as the size, and a line is 1.3 times as high. Line
 * breaks are read back through the caret's place, while drawing is checked on the painter's
 * vertices or on a rendered picture.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/WorldText.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using TextLayoutTest = EngineTest;

constexpr TextStyle kStyle{.size = 20, .alignment = TextAlignment::TopLeft};
constexpr Rect kBox{{0, 0}, {200, 100}};

// The text with a bar wherever a line starts.
std::string Broken(std::string_view text, float width) {
    const TextLayout layout(text, kStyle, {width, 1000});
    std::u32string shown;
    for (int i = 0; const char32_t code : ToCodePoints(text)) {
        // y grows upwards, so a caret lower than the one before it means a new line. The index
        // counts code points, not bytes.
        if (i > 0 && layout.CaretAt(i, kBox).min.y < layout.CaretAt(i - 1, kBox).min.y) shown += '|';
        shown += code;
        ++i;
    }
    return ToUtf8(shown);
}

TEST_F(TextLayoutTest, BreaksLinesAsChineseIsSet) {
    // A width of 80 holds four characters. Where a fifth would be a comma or a closing mark, the
    // character before goes down with it; an opening bracket doesn't end a line, a number stays
    // whole, and a word is cut only when it is wider than the line.
    for (const char* lines : {"歡迎光臨|貓咪咖啡|廳", "歡迎光|臨，請坐", "他說了|「好」", "好吃|嗎？！」",
                              "喵幣|2,480元", "a cat |naps", "mmmm|mm", "一\n|\n|二"})
        EXPECT_EQ(Broken(Replace(lines, "|", ""), 80), lines);
    // Even with no width at all, each line takes one character, so breaking always gets on.
    EXPECT_EQ(Broken("一二", 0), "一|二");
}

TEST_F(TextLayoutTest, BrokenMarkupShowsAsText) {
    EXPECT_EQ(StripMarkup("a<color=#ff0000>b<color=#00FF0080>c</color></color>d"), "abcd");
    // Markup that is unclosed, unopened or has a bad colour is kept whole, so no part of the text
    // is lost.
    for (const char* text :
         {"<color=#ff0000>a", "a</color>", "<color=>a</color>", "<color=#ff00zz>a</color>", "<color=#ff0000", "1<2"})
        EXPECT_EQ(StripMarkup(text), text);
    EXPECT_GT(TextLayout("<color=#ff0000>貓</color>", {.richText = false}).Size().x, 200);
}

TEST_F(TextLayoutTest, MeasuresAndShrinks) {
    // Three characters of 20 make 60, and two lines of 26 make 52.
    EXPECT_EQ(TextLayout("貓咪\n咖啡廳", kStyle).Size(), Vec2(60, 52));
    const TextLayout loose("Lv. 12 貓咪", kStyle);
    // Text given exactly its own measured size must not wrap through rounding.
    EXPECT_EQ(TextLayout("Lv. 12 貓咪", kStyle, loose.Size()).LineCount(), 1);
    // Five characters fit into 80 at size 16. With a least size of 18 the text stays at 18, though
    // it would need 90.
    EXPECT_EQ(TextLayout("貓咪咖啡廳", {.size = 20, .minSize = 10}, {80, 24}).FontSize(), 16);
    EXPECT_EQ(TextLayout("貓咪咖啡廳", {.size = 20, .minSize = 18}, {80, 24}).FontSize(), 18);

    const auto& world =
        Make("{position: [5, 5], WorldText: {text: 貓咪, size: 27, alignment: Bottom}}").Require<WorldText>();
    EXPECT_LT(glm::distance(world.Bounds().min, Vec2(3, 5)), .001f);
}

TEST_F(TextLayoutTest, FindsTheCaretAndTheCharacterUnderAPoint) {
    const TextLayout layout("貓咪\n咖啡廳", {.size = 20, .alignment = TextAlignment::Right});
    // The first line is 40 wide and ends at 200, so the caret after one character is at 180. The
    // two lines are centred in the height: 50 + 26 = 76.
    EXPECT_EQ(layout.CaretAt(1, kBox), (Rect{{180, 50}, {180, 76}}));
    // A shift of 4 is less than half a character, so the nearest caret stays the same. Six code
    // points, the newline among them, have seven caret places.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(layout.IndexNearest(layout.CaretAt(i, kBox).Center() + 4.f, kBox), i);
    EXPECT_EQ(TextLayout("", {.size = 20}).CaretAt(0, kBox).Center(), kBox.Center());
}

TEST_F(TextLayoutTest, DrawsColoursInsideAnOutlineInOneCall) {
    Painter painter;
    painter.Begin(kBox);
    TextLayout("■<color=#ff0000>■</color>►", {.size = 40, .alignment = TextAlignment::Left})
        .Draw(painter, {}, kBox, {{}, {0, 0, 1}, 4});
    // The outline, the coloured part and a glyph from a second font must not split the batch.
    EXPECT_EQ(painter.DrawCalls(), 1);
    Renderer renderer;
    renderer.Draw(painter);
    const Picture shot = renderer.Capture();
    EXPECT_EQ(shot.At(20, 50), Color{});
    EXPECT_EQ(shot.At(60, 50), (Color{1, 0, 0}));
    EXPECT_EQ(shot.At(20, 68), (Color{0, 0, 1}));
    EXPECT_EQ(shot.At(90, 47), Color{}) << "the arrow, from the second font";
}

TEST_F(TextLayoutTest, GlyphsLieOnPixelsAtRestAndAreNotRemadeWhileScaling) {
    Screen::SetSize(Screen::kDesignSize * 1.5f);
    const TextLayout layout("貓", kStyle);
    const auto corner = [&](float scale) {
        Painter painter;
        painter.Begin(Screen::Column());
        layout.Draw(painter, Affine::From({10.3f, 10.6f}, 0, Vec2(scale)), kBox, {});
        return painter.Vertices().at(0);
    };
    const auto atRest = corner(1.5f);
    EXPECT_EQ(atRest.position, glm::round(atRest.position));
    // Each scale differs from the last one drawn, which counts as scaling, so the first glyph
    // picture is stretched and its uv stays.
    for (const float scale : {.7f, 1.2f, 1.7f, 3.f}) EXPECT_EQ(corner(scale).uv, atRest.uv);
    // The same scale twice running counts as rest: only now is the glyph remade for its size and
    // set on whole pixels again. The order of the draws therefore matters.
    const auto enlarged = corner(3);
    EXPECT_NE(enlarged.uv, atRest.uv);
    EXPECT_EQ(enlarged.position, glm::round(enlarged.position));
}

}  // namespace
}  // namespace velvaro
