// Raises a signal for each press and drag event that reaches its node.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace velvaro {

// Implementing both interfaces makes its node the target of presses and drags. The search for a
// handler stops here even if no signal is connected, so ancestors do not get these events.
class EventTrigger : public Component, public PressHandler, public DragHandler {
public:
    Signal<const PointerEvent&> OnDown, OnUp, OnClick, OnDragBegan, OnDragged, OnDragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick.Raise(event); }
    // Comes only once the threshold is passed; the potential drag before it raises no signal.
    void OnBeginDrag(const PointerEvent& event) override { OnDragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnDragEnded.Raise(event); }
};

}  // namespace velvaro
