// What a component implements to hear from pointers. An event goes to the node that was hit or to its nearest
// ancestor with a handler of that kind, and there to every enabled one.
#pragma once

#include "engine/core/Math.h"

namespace velvaro {

// In screen pixels; ScreenToLocal (Canvas.h) converts.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    Vec2 pressPosition{};
    // The movement since the last drag event, or since the press. For the wheel, its notches.
    Vec2 delta{};
};

enum class PointerAction { Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag, Wheel };

// A click is a press and a release on the same handler. When another node begins to drag, the press ends without one.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace velvaro
