// The overlays from before the dialogue engine. No code drives them, but a scene may still carry them.
#pragma once

#include "dialogue/overlays/BriselBoxTip.h"
#include "dialogue/overlays/PointerRelay.h"
#include "engine/ui/Image.h"

namespace velvaro {

// Hands every press to the very node behind it.
class EventBubbler final : public Component, public PointerRelay {
private:
    void Bubble(PointerAction action, const PointerEvent& event) override;
};

// Logs the clicks of the buttons below it.
class EventBubblerTest final : public Component {
private:
    void OnStart() override;
};

// Blocker, hole and hand in one. It goes with the tap that it lets through.
class HandMask final : public BriselSingleton<HandMask>, public PointerRelay {
public:
    static constexpr int OVERLAY_ALPHA = 155;

    static void Describe(ComponentSchema& s);
    void SetRect(const BriselTarget& target, std::function<void()> callback, float padding, float margin,
                 int overlayAlpha = OVERLAY_ALPHA);

    std::function<void()> outofRangeCallback = Remind;

private:
    void Bubble(PointerAction action, const PointerEvent& event) override;

    Ref<Node> _hole;
    Ref<InvertedMask> _overlay;
    Ref<Node> _hand;
    Rect _holeRect;
    std::function<void()> _callback;
};

class BoxTip final : public FrameOverlay<BoxTip> {};

}  // namespace velvaro
