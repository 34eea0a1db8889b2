/*
 * Relays presses to what lies behind an overlay, and logs button clicks. In HandMask, SetRect
 * places hole and hand, keeps the tap rectangle and shows the overlay; Bubble then checks each
 * press against that rectangle.
 */
#include "dialogue/overlays/OlderOverlays.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace velvaro {

VELVARO_COMPONENT(EventBubbler);
VELVARO_COMPONENT(EventBubblerTest);
VELVARO_COMPONENT(HandMask);
VELVARO_COMPONENT(BoxTip);

void EventBubbler::Bubble(PointerAction action, const PointerEvent& event) {
    const auto hits = HitsBehind(GetNode(), event.position);
    // Takes the topmost hit, whether or not it handles presses.
    if (!hits.empty()) EventSystem::Send(hits.front(), action, event);
}

void EventBubblerTest::OnStart() {
    for (Button* button : GetNode().GetAllInChildren<Button>())
        button->OnClick.Connect(this, [button] { Log::Info("Button_Clicked, name: {}", button->GetNode().Name()); });
}

void HandMask::Describe(ComponentSchema& s) {
    s.Field("Hole", &HandMask::_hole).Field("Overlay", &HandMask::_overlay).Field("Hand", &HandMask::_hand);
}

void HandMask::SetRect(const BriselTarget& target, std::function<void()> callback, float padding, float margin,
                       int overlayAlpha) {
    _hole->SetPosition(target.Position());
    _hole->SetSize(target.Size() + 2 * margin);
    _hand->SetPosition(target.Position());
    _overlay->SetColor(Color::Bytes(0, 0, 0, overlayAlpha));
    _holeRect = Rect::Around(target.Position(), target.Size());
    // A padding of 5 moves the right and top edges in by 10; left and bottom stay.
    _holeRect.max -= 2 * padding;
    _callback = std::move(callback);
    GetNode().SetActive(true);
}

void HandMask::Bubble(PointerAction action, const PointerEvent& event) {
    if (!_holeRect.Contains(event.position)) {
        if (outofRangeCallback) outofRangeCallback();
    } else if (EventSystem::Send(ControlBehind(GetNode(), event.position), action, event) &&
               action == PointerAction::Click) {
        GetNode().SetActive(false);
        // The copy keeps the running callback alive if it calls SetRect, which replaces _callback.
        // Hiding comes first, so such a call can show the overlay again.
        if (const auto callback = _callback) callback();
    }
}

}  // namespace velvaro
