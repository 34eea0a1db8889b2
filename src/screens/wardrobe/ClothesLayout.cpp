/*
 * Places two kinds of wardrobe node by their parent's size. Each fixes its anchors and pivot once
 * in OnStart, then works out on every frame the part that follows the parent, so a resize needs no
 * event.
 */
#include "screens/wardrobe/ClothesLayout.h"

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace velvaro {
namespace {

constexpr float kCurtainScale = 4;
// How far a curtain hangs beyond the side, and in the shortest window beyond the top.
constexpr Vec2 kCurtainOverhang{36, 62};

}  // namespace

VELVARO_COMPONENT(ClothesLayoutCurtain);
void ClothesLayoutCurtain::Describe(ComponentSchema& s) {
    s.Field("isLeft", &ClothesLayoutCurtain::_isLeft);
}

void ClothesLayoutCurtain::OnStart() {
    Node& node = GetNode();
    const Vec2 corner{_isLeft ? 0 : 1, 1};
    // The negative x scale mirrors the picture about its pivot, so the left curtain also extends
    // inwards from its corner.
    node.SetScale({_isLeft ? -kCurtainScale : kCurtainScale, kCurtainScale});
    node.SetAnchors(corner, corner);
    node.SetPivot({1, 1});
    node.Require<Image>().SetNativeSize();
}

void ClothesLayoutCurtain::OnFrame() {
    const float shortest = Screen::kDesignSize.y;
    const float tallness =
        Clamp01((GetNode().Parent()->Size().y - shortest) / (Screen::kTallestDesignHeight - shortest));
    // Halfway to the tallest height, y is 62 * .5 = 31.
    GetNode().SetAnchoredPosition(kCurtainOverhang * Vec2(_isLeft ? -1 : 1, 1 - tallness));
}

VELVARO_COMPONENT(StretchLeftRightBottom);

void StretchLeftRightBottom::OnStart() {
    Node& node = GetNode();
    node.SetAnchors(Vec2(.5f), Vec2(.5f));
    node.SetPivot({.5f, 1});
    node.SetAnchoredPosition({0, node.AnchoredPosition().y});
    Fit();
}

void StretchLeftRightBottom::Fit() {
    Node& node = GetNode();
    const Vec2 parent = node.Parent()->Size();
    // A parent 1000 high and a y of 100 give 600, down to the bottom edge; at scale 2 the stored
    // height is 300.
    node.SetSize(Vec2(parent.x, parent.y / 2 + node.AnchoredPosition().y) / node.Scale());
}

}  // namespace velvaro
