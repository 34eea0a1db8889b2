// What the overlays that cover the screen and hand chosen presses on to the controls behind them have in common.
#pragma once

#include "engine/ui/EventSystem.h"

namespace velvaro {

class PointerRelay : public PressHandler {
protected:
    // What lies behind the overlay at a screen point, topmost first.
    static std::vector<Ref<Node>> HitsBehind(const Node& overlay, Vec2 point);
    // The first handler of presses among those; null when there is none.
    static Node* ControlBehind(const Node& overlay, Vec2 point);
    // The default answer to a tap beside the target.
    static void Remind();

private:
    virtual void Bubble(PointerAction action, const PointerEvent& event) = 0;

    void OnPointerDown(const PointerEvent& event) final { Bubble(PointerAction::Down, event); }
    void OnPointerUp(const PointerEvent& event) final { Bubble(PointerAction::Up, event); }
    void OnPointerClick(const PointerEvent& event) final { Bubble(PointerAction::Click, event); }
};

}  // namespace velvaro
