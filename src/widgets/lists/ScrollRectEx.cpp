/*
 * Chooses at the start of a drag whether this view or its ancestors get it, and holds to that
 * choice in _routeToParent until the drag ends.
 */
#include "widgets/lists/ScrollRectEx.h"

#include "engine/ui/EventSystem.h"

namespace velvaro {

VELVARO_COMPONENT(ScrollRectEx);

void ScrollRectEx::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides are told.
    TellAncestors(PointerAction::PotentialDrag, event);
    ScrollRect::OnPotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 reach = glm::abs(event.delta);
    // Without horizontal scrolling, a delta of (8, 3) goes to the ancestors; an equal reach stays
    // here.
    _routeToParent = (!Horizontal() && reach.x > reach.y) || (!Vertical() && reach.y > reach.x);
    _routeToParent ? TellAncestors(PointerAction::BeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
    _routeToParent ? TellAncestors(PointerAction::Drag, event) : ScrollRect::OnDrag(event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    // Clears the route, but still ends the drag where it began.
    std::exchange(_routeToParent, false) ? TellAncestors(PointerAction::EndDrag, event) : ScrollRect::OnEndDrag(event);
}

void ScrollRectEx::TellAncestors(PointerAction action, const PointerEvent& event) const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) EventSystem::Send(node, action, event);
}

}  // namespace velvaro
