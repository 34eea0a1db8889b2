// The roots under which graphics are drawn and hit, and the way between their nodes and the screen.
#pragma once

#include "engine/render/Screen.h"
#include "engine/render/WorldDrawable.h"

namespace velvaro {

// An overlay. It covers the screen and is scaled so that the design size fits; below it, a world position is a screen
// pixel. Inside another canvas it is an ordinary node, which a sorting order lifts out of the tree's order and masks.
class Canvas final : public Component {
public:
    static void Describe(ComponentSchema& s);

    static Vec2 ReferenceResolution() { return Screen::kDesignSize; }
    static float ScaleFactor() { return Screen::Scale(); }

    std::optional<int> SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsRoot() const { return _root; }

private:
    void OnCreate() override;
    void OnLayout() override;

    std::optional<int> _sortingOrder;
    bool _root = false;
};

// Graphics that stand in the world. It scales its node, so that what lies below is measured in pixels.
class WorldCanvas final : public WorldDrawable {
public:
    static void Describe(ComponentSchema& s);
    void Draw(Painter& painter) override;

private:
    void OnCreate() override;

    float _pixelsPerUnit = 13.5f;
};

// Keeps its node the centred column of its parent: as wide as the design, and no higher than the tallest.
class Lock576 final : public Component {
private:
    void OnCreate() override { OnLayout(); }
    void OnLayout() override;
};

// Fades or switches off everything on and below its node.
class CanvasGroup final : public Component {
public:
    static void Describe(ComponentSchema& s);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // False when a group on or above the node is not interactable.
    static bool AllowsInteraction(const Node& node);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// What lies below its node is drawn and hit only inside the node's rectangle.
class Mask final : public Component {
public:
    static void Describe(ComponentSchema& s);
    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowGraphic(bool show) { _showGraphic = show; }

private:
    bool _showGraphic = true;
};

// These serve any node: on an overlay, or in the world as the main camera sees it.
bool IsOnOverlay(const Node& node);
Affine LocalToScreen(const Node& node);
inline Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return LocalToScreen(node).Inverse() * screenPoint;
}
// The node's rectangle in screen pixels, or that of its TapArea.
Rect ScreenRect(const Node& node);

}  // namespace velvaro
