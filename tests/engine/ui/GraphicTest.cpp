/*
 * Draws small UI trees and reads pixels, sizes or tints back: what masks, fills and group alphas
 * let through, how an image gets its size, and how one colour fade follows another. The drawing
 * cases share a renderer and a black backdrop, which is made first so that it lies beneath them.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "support/engine/UiTest.h"

namespace velvaro {
namespace {

using Graphics = UiTest;

// Each case paints over black, and is looked at 30 pixels to the left and to the right of the middle.
TEST_F(Graphics, MasksFillsAndGroupsDecideWhatShows) {
    // The middle is x = 288, so the looks fall on 258 and 318. Nested group alphas multiply: .5 *
    // .5 = .25. The hole spans 298 to 338 and cuts although its image is disabled.
    const std::tuple<const char*, float, float> cases[] = {
        {"{rect: {size: 100}, Image: {color: '#ff0000', type: Filled, fillAmount: 0.5}}", 1, 0},
        {"{rect: {size: 100}, Image: {color: '#ff0000', type: Filled, fillAmount: 0.5, fillReversed: true}}", 0, 1},
        {"{CanvasGroup: {alpha: 0.5}, children: [{rect: {size: 100}, CanvasGroup: {alpha: 0.5}, Image: {}}]}", .25f,
         .25f},
        {R"({rect: {size: 100, pos: [50, 0]}, Mask: {}, children: [{rect: {size: 300}, Image: {}}]})", 0, 1},
        {R"({rect: {size: 100}, Mask: {showGraphic: false}, Image: {}})", 0, 0},
        {R"(children: [{name: Hole, rect: {size: 40, pos: [30, 0]}, Image: {enabled: false}},
                       {rect: {size: 300}, InvertedMask: {hole: Hole}}])",
         1, 0},
    };
    Renderer renderer;
    MakeUi("{rect: {stretch: 0}, Image: {color: '#000000'}}");
    for (const auto& [yaml, left, right] : cases) {
        Node& node = MakeUi(yaml);
        renderer.DrawFrame();
        const Picture picture = renderer.Capture();
        EXPECT_NEAR(picture.At(258, 512).r, left, .02) << yaml;
        EXPECT_NEAR(picture.At(318, 512).r, right, .02) << yaml;
        // Left standing, it would show through the next case.
        node.Destroy();
    }
}

TEST_F(Graphics, AnImageWithoutASizeTakesItsSpritesNativeSize) {
    Sprite dish;
    dish.size = {40, 20};
    dish.pixelsPerUnit = 16;
    // 40 / 16 * 100 = 250 and 20 / 16 * 100 = 125; a size given in the rect wins over the
    // sprite's.
    for (const auto& [rect, size] : {std::pair{"{}", Vec2(250, 125)}, {"{size: 30}", Vec2(30)}}) {
        Node& node = MakeUi(fmt::format("{{rect: {}, Image: {{}}}}", rect));
        node.Require<Image>().SetSprite(&dish);
        EXPECT_EQ(node.Size(), size);
    }
}

TEST_F(Graphics, ANewCrossFadeTakesOverFromWhereTheLastOneStood) {
    auto& image = MakeUi("Image: {}").Require<Image>();
    image.CrossFadeColor({0, 0, 0, 0}, 1, false);
    Seconds(.5);
    // Red stands at .5 here, and half of the way back to 1 is .75. Alpha must stay out of both
    // fades: it is 1 although the first one aimed at 0.
    image.CrossFadeColor({}, 2, false);
    Seconds(1);
    EXPECT_NEAR(image.Tint().r, .75f, .01);
    EXPECT_EQ(image.Tint().a, 1);
}

}  // namespace
}  // namespace velvaro
