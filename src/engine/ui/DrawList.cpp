/*
 * Flattens the trees under canvases into one list, which is then drawn forwards and hit-tested
 * backwards. Collect goes depth first and takes its state by value, so what a node changes reaches
 * its descendants but not its siblings. The sort by order comes last and is stable, so graphics of
 * equal order stay in tree order.
 */
#include "engine/ui/DrawList.h"

#include <ranges>

#include "engine/core/Run.h"
#include "engine/render/Frame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

struct Overlays : Object {
    Overlays() {
        // Connected once for the run, not once for each canvas, so the overlays share one sorted
        // list.
        OnPaintOverlays().Connect(this, [](Painter& painter) { DrawList::OfOverlays().Draw(painter); });
    }

    std::vector<Ref<Canvas>> canvases;
};

template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

}  // namespace

void DrawList::Enrol(Canvas& overlay) {
    auto& canvases = ForTheRun<Overlays>().canvases;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases.emplace_back(&overlay);
}

DrawList DrawList::OfOverlays() {
    DrawList list;
    for (const Canvas* canvas : ForTheRun<Overlays>().canvases) {
        // Nested canvases are enrolled too, but the walk from their root reaches them. Collecting
        // them here would list their graphics twice.
        if (canvas && canvas->IsRoot()) list.Collect(canvas->GetNode(), {});
    }
    std::ranges::stable_sort(list._entries, {}, &Entry::order);
    return list;
}

DrawList::DrawList(const Node& canvas) {
    Collect(canvas, {});
    std::ranges::stable_sort(_entries, {}, &Entry::order);
}

void DrawList::Collect(const Node& node, Entry state) {
    if (!node.ActiveInHierarchy() || node.IsBeingDestroyed()) return;
    if (const auto* canvas = node.Get<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (canvas->SortingOrder()) {
            // The order replaces the inherited one. The alpha, shift and raycast blocking of the
            // ancestors stay in force.
            state.order = *canvas->SortingOrder();
            state.clip.reset();
        }
    }
    if (const auto* group = EnabledOn<CanvasGroup>(node)) {
        state.alpha *= group->Alpha();
        state.blocksRaycasts &= group->BlocksRaycasts();
    }
    // Multiplying by the node's up axis brings the depth into world space: 3 at a scale of 2 moves
    // it 6. It is done before the components are listed, so the button's own graphics sink too.
    if (const auto* button = node.Get<Button>()) state.shift -= node.ToWorld().y * button->Sunk();

    const auto* mask = EnabledOn<Mask>(node);
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled()) continue;
        Entry& entry = _entries.emplace_back(state);
        entry.graphic = graphic;
        // A graphic that its mask hides stays in the list, because it can still be hit.
        entry.drawn = !mask || mask->ShowsGraphic();
    }
    // Set after the node's own graphics are listed, so the mask clips only what lies below. Nested
    // masks leave their common part.
    if (mask) {
        const Rect rect{node.WorldRect().min + state.shift, node.WorldRect().max + state.shift};
        state.clip = state.clip ? state.clip->Intersection(rect) : rect;
    }
    for (const Node* child : node.Children()) Collect(*child, state);
}

void DrawList::Draw(Painter& painter) const {
    for (const Entry& entry : _entries) {
        const Color tint = entry.graphic->Tint() * Color{}.WithAlpha(entry.alpha);
        if (!entry.drawn || tint.a * entry.graphic->Alpha() <= 0) continue;
        std::optional<Painter::Clip> clip;
        if (entry.clip) clip.emplace(painter, *entry.clip);
        Affine toWorld = entry.graphic->GetNode().ToWorld();
        toWorld.origin += entry.shift;
        if (toWorld.Determinant() != 0) entry.graphic->Draw(painter, toWorld, tint);
    }
}

void DrawList::Raycast(Vec2 point, std::vector<Ref<Node>>& hits) const {
    for (const Entry& entry : _entries | std::views::reverse) {
        if (!entry.blocksRaycasts || !entry.graphic->RaycastTarget()) continue;
        if (entry.clip && !entry.clip->Contains(point)) continue;
        Node& node = entry.graphic->GetNode();
        // A node scaled to zero has no inverse, so the determinant is tested before the point is
        // taken into its space.
        if (node.ToWorld().Determinant() != 0 && node.LocalRect().Contains(node.ToLocal(point)))
            hits.emplace_back(&node);
    }
}

}  // namespace velvaro
