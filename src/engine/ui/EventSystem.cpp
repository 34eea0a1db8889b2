/*
 * Delivers input events to components as presses, clicks, drags and wheel turns. When a pointer
 * goes down, the hits under it choose the targets, which are kept in a Press until the release.
 * Later moves and the release go to these targets, wherever the pointer is by then. Components are
 * matched by the handler interface they implement, and wheel events go straight to the nearest
 * handler without any stored state.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TapArea.h"

namespace velvaro {
namespace {

// Empty when the component takes no such action.
std::function<void(const PointerEvent&)> StepOf(Component& component, PointerAction action) {
    // The interface is deduced from the method passed in. If the component does not implement it,
    // the cast gives null and the function stays empty.
    const auto bind = [&]<class Handler>(void (Handler::*step)(const PointerEvent&)) {
        std::function<void(const PointerEvent&)> bound;
        if (auto* handler = dynamic_cast<Handler*>(&component)) bound = std::bind_front(step, handler);
        return bound;
    };
    // Something disabled does not count as a handler, so a search passes over it to the ancestors.
    if (!component.IsActiveAndEnabled()) return {};
    switch (action) {
        case PointerAction::Down: return bind(&PressHandler::OnPointerDown);
        case PointerAction::Up: return bind(&PressHandler::OnPointerUp);
        case PointerAction::Click: return bind(&PressHandler::OnPointerClick);
        case PointerAction::PotentialDrag: return bind(&DragHandler::OnPotentialDrag);
        case PointerAction::BeginDrag: return bind(&DragHandler::OnBeginDrag);
        case PointerAction::Drag: return bind(&DragHandler::OnDrag);
        case PointerAction::EndDrag: return bind(&DragHandler::OnEndDrag);
        case PointerAction::Wheel: return bind(&WheelHandler::OnWheel);
    }
    return {};
}

void RaycastWorld(Vec2 point, std::vector<Ref<Node>>& hits) {
    const auto drawables = WorldDrawable::DrawingOrder();
    // The drawing order runs from back to front, so it is reversed to put the topmost hit first.
    for (WorldDrawable* drawable : drawables | std::views::reverse) {
        Node& node = drawable->GetNode();
        if (dynamic_cast<WorldCanvas*>(drawable)) {
            DrawList(node).Raycast(point, hits);
        } else if (const auto* area = dynamic_cast<TapArea*>(drawable)) {
            if (!node.IsBeingDestroyed() && node.ToWorld().Bounds(area->LocalRect()).Contains(point)) {
                hits.emplace_back(&node);
            }
        }
    }
}

// An overlay keeps drags from what it covers; what stands in the world does not.
Node* DragHandlerAmong(const std::vector<Ref<Node>>& hits) {
    // A hit in the world without a drag handler is passed over for the next one. A panel on an
    // overlay without one ends the search with null.
    for (Node* hit : hits) {
        Node* handler = EventSystem::HandlerOf(hit, PointerAction::Drag);
        if (handler || IsOnOverlay(*hit)) return handler;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return ForTheRun<EventSystem>();
}

EventSystem::EventSystem() {
    Input::Current().OnEvent.Connect(this, &EventSystem::Handle);
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 point) {
    std::vector<Ref<Node>> hits;
    // Points beside the column hit nothing, neither overlays nor the world.
    if (!Screen::Column().Contains(point)) return hits;
    DrawList::OfOverlays().Raycast(point, hits);
    if (Camera::Main()) RaycastWorld(Camera::Main()->ScreenToWorldPoint(point), hits);
    return hits;
}

Node* EventSystem::Raycast(Vec2 point) {
    const auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().Get();
}

Node* EventSystem::HandlerOf(Node* node, PointerAction action) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (StepOf(*component, action)) return node;
        }
    }
    return nullptr;
}

bool EventSystem::Send(Node* node, PointerAction action, const PointerEvent& event) {
    bool handled = false;
    // By index, as a handler may add components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (const auto step = StepOf(*node->Components()[i], action)) {
            // Tells that a handler was called, not that it succeeded.
            handled = true;
            Log::Guard([&] { step(event); });
        }
    }
    return handled;
}

void EventSystem::Handle(const InputEvent& input) {
    using Kind = InputEvent::Kind;
    const Vec2 at = input.position;
    if (input.kind == Kind::PointerDown) Down(input.pointer, at);
    if (input.kind == Kind::PointerUp) Up(input.pointer, at, true);
    // A pointer that hit nothing when it went down has no press, so its moves are dropped.
    if (input.kind == Kind::PointerMove && _presses.contains(input.pointer)) Move(_presses[input.pointer], at);
    if (input.kind == Kind::Wheel) Bubble(Raycast(at), PointerAction::Wheel, {0, at, at, input.wheel});
}

void EventSystem::Down(int pointer, Vec2 position) {
    // Its last release may never have been reported.
    if (_presses.contains(pointer)) Up(pointer, _presses[pointer].event.position, false);

    const auto hits = RaycastAll(position);
    if (hits.empty()) return;
    // Stored before anything is sent, so that the handlers find the press in place. The pressed
    // node is sought only from the topmost hit, while the dragged one may lie further down.
    const Press& press = _presses[pointer] = {
        .event = {pointer, position, position},
        .pressed = HandlerOf(hits.front(), PointerAction::Down),
        .dragged = DragHandlerAmong(hits),
    };
    Send(press.pressed, PointerAction::Down, press.event);
    Send(press.dragged, PointerAction::PotentialDrag, press.event);
}

void EventSystem::Move(Press& press, Vec2 position) const {
    PointerEvent& event = press.event;
    if (!press.dragged || position == event.position) return;
    // The threshold is scaled to the screen: 10 at a scale of 2 needs 20 pixels. Once the drag has
    // begun it no longer applies.
    if (!press.dragging && glm::distance(position, event.pressPosition) < _dragThreshold * Screen::Scale()) return;

    // The position stays unchanged below the threshold, so the first delta holds the whole way.
    // With a threshold of 10, moves from 0 to 6 and then to 12 give a first delta of 12.
    event.delta = position - std::exchange(event.position, position);
    if (!std::exchange(press.dragging, true)) {
        Send(press.dragged, PointerAction::BeginDrag, event);
        // A drag taken by another node, such as a list around a button, ends the press now.
        // Clearing it also prevents a click on release. If one node takes both, its press goes on
        // and may still click.
        if (press.pressed.Get() != press.dragged.Get())
            Send(std::exchange(press.pressed, {}), PointerAction::Up, event);
    }
    Send(press.dragged, PointerAction::Drag, event);
}

void EventSystem::Up(int pointer, Vec2 position, bool mayClick) {
    // Taken out of the map before any handler runs, so the press ends exactly once. The handle is
    // empty if the pointer had hit nothing.
    auto entry = _presses.extract(pointer);
    if (!entry) return;
    Press& press = entry.mapped();
    // Delivers the last stretch of the way, which may itself begin the drag and so cancel the
    // press.
    Move(press, position);
    // Needed because Move leaves the position alone when nothing is dragged or the threshold is
    // not reached.
    press.event.position = position;

    Send(press.pressed, PointerAction::Up, press.event);
    // The release must lead to the same handler as the press, though it may be over another child
    // of it. Up is sent first, so a button is no longer pressed when its click runs.
    if (mayClick && HandlerOf(Raycast(position), PointerAction::Click) == press.pressed.Get()) {
        Send(press.pressed, PointerAction::Click, press.event);
    }
    if (press.dragging) Send(press.dragged, PointerAction::EndDrag, press.event);
}

}  // namespace velvaro
