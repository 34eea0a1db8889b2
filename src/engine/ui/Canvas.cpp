/*
 * Places the roots of the interface and tells how a node maps to the screen. Overlay canvases and
 * the column recompute their size on layout, while a world canvas sets its scale once, on
 * creation. Both kinds of canvas ask for the event system when created, so that pointers are
 * served wherever one exists.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapArea.h"

namespace velvaro {

VELVARO_COMPONENT(Canvas);
VELVARO_COMPONENT(WorldCanvas);
VELVARO_COMPONENT(Lock576);
VELVARO_COMPONENT(CanvasGroup);
VELVARO_COMPONENT(Mask);

void Canvas::Describe(ComponentSchema& s) {
    s.Field("sortingOrder", &Canvas::_sortingOrder);
}

void Canvas::OnCreate() {
    EventSystem::Current();
    DrawList::Enrol(*this);
    Screen::OnResize().Connect(this, &Canvas::OnLayout);
    if (GetNode().Size() == Vec2{}) GetNode().Stretch();
    OnLayout();
}

void Canvas::OnLayout() {
    Node& node = GetNode();
    // Starting at the parent keeps this canvas out of its own search.
    const bool root = !node.Parent()->GetInParent<Canvas>() && !node.Parent()->GetInParent<WorldCanvas>();
    if (root) {
        node.SetPivot(Vec2(.5f));
        node.SetScale(ScaleFactor());
        // Size times scale covers the screen again: 1000 pixels at scale 2 give a size of 500.
        node.SetSize(Screen::Size() / ScaleFactor());
        node.SetPosition(Screen::Column().Center());
    } else if (_root) {
        // Reached only when a root has become nested, as _root still holds the last answer. Other
        // nested canvases keep the scale and anchors they were given.
        node.SetScale(1);
        node.Stretch();
    }
    _root = root;
}

void WorldCanvas::Describe(ComponentSchema& s) {
    WorldDrawable::Describe(s);
    s.Field("pixelsPerUnit", &WorldCanvas::_pixelsPerUnit);
}

void WorldCanvas::OnCreate() {
    EventSystem::Current();
    GetNode().SetScale(1 / _pixelsPerUnit);
}

void WorldCanvas::Draw(Painter& painter) {
    DrawList(GetNode()).Draw(painter);
}

// Anchored to the parent's top and bottom, so that a change of its height brings this step about.
void Lock576::OnLayout() {
    Node& node = GetNode();
    node.SetAnchors({.5f, 0}, {.5f, 1});
    // The height is an offset from the parent's. Were the tallest 1300, a parent of 1400 would
    // give -100, and one of 1200 would give 0.
    node.SetSizeDelta({Screen::kDesignSize.x, std::min(0.f, Screen::kTallestDesignHeight - node.Parent()->Size().y)});
}

void CanvasGroup::Describe(ComponentSchema& s) {
    s.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    // A disabled group forbids nothing, but the walk still goes on to the ancestors.
    if (group && group->Enabled() && !group->_interactable) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void Mask::Describe(ComponentSchema& s) {
    s.Field("showGraphic", &Mask::_showGraphic);
}

bool IsOnOverlay(const Node& node) {
    return node.GetInParent<Canvas>() && !node.GetInParent<WorldCanvas>();
}

Affine LocalToScreen(const Node& node) {
    return IsOnOverlay(node) || !Camera::Main() ? node.ToWorld() : Camera::Main()->View() * node.ToWorld();
}

Rect ScreenRect(const Node& node) {
    const auto* area = node.Get<TapArea>();
    return LocalToScreen(node).Bounds(area ? area->LocalRect() : node.LocalRect());
}

}  // namespace velvaro
