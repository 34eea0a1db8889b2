// The input blocker. While enabled it swallows every press, except one tap inside the rectangle that SetRect opens.
#pragma once

#include "dialogue/overlays/BriselSingleton.h"
#include "dialogue/overlays/BriselTarget.h"
#include "dialogue/overlays/PointerRelay.h"

namespace velvaro {

class BriselClickThrough final : public BriselSingleton<BriselClickThrough>, public PointerRelay {
public:
    // Leaves the rectangle as it is, open or closed.
    void SetEnable(bool enable) { GetNode().SetActive(enable); }
    // The callback runs after a tap has reached a control there. Twice the padding, in pixels, is taken off the
    // rectangle's right and top.
    void SetRect(BriselTarget target, std::function<void()> callback, float padding, bool autoDisable);
    void Close() { _blockClick = true; }
    // For taps outside an open rectangle.
    void SetOutofRangeCallback(std::function<void()> callback) { _outofRangeCallback = std::move(callback); }
    void ResetOutofRangeCallback() { _outofRangeCallback = Remind; }

    // The control that a tap at this screen point would reach; null when it would be swallowed.
    Node* ControlAt(Vec2 point);

private:
    void Bubble(PointerAction action, const PointerEvent& event) override;
    bool IsInside(Vec2 point);
    void PassClick(Node& control, const PointerEvent& event);

    BriselTarget _target;
    float _padding = 0;
    std::function<void()> _callback;
    std::function<void()> _outofRangeCallback = Remind;
    bool _blockClick = true;
    bool _autoDisable = false;
    Ref<Node> _pressed;
};

}  // namespace velvaro
