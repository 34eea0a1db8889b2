/*
 * Finds what a press would reach behind an overlay by cutting the raycast hits after the overlay's
 * own.
 */
#include "dialogue/overlays/PointerRelay.h"

#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

std::vector<Ref<Node>> PointerRelay::HitsBehind(const Node& overlay, Vec2 point) {
    const auto hits = EventSystem::RaycastAll(point);
    // base() points just past the overlay's last hit; with no own hit it is begin() and the whole
    // list is returned.
    const auto own = std::find_if(hits.rbegin(), hits.rend(), [&](const Node* hit) { return hit->IsWithin(overlay); });
    return {own.base(), hits.end()};
}

Node* PointerRelay::ControlBehind(const Node& overlay, Vec2 point) {
    for (Node* hit : HitsBehind(overlay, point)) {
        if (Node* control = EventSystem::HandlerOf(hit, PointerAction::Click)) return control;
    }
    return nullptr;
}

void PointerRelay::Remind() {
    DialogManager::Alert("請先照著引導做吧！");
}

}  // namespace velvaro
