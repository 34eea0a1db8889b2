/*
 * Each late frame carries the dialogue engine's state over to the dialog's nodes and then places
 * the column. Until Follow has supplied an engine, nothing changes. A lift is chosen from the
 * pointer's screen rectangle, and the column then approaches it.
 */
#include "dialogue/BriselDialog.h"

#include "dialogue/overlays/BriselBoxTip.h"
#include "dialogue/overlays/BriselHand.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

namespace velvaro {
namespace {

constexpr float kLiftSpeed = 2400;

// The frame, or else the hand; null while neither shows.
const Node* Pointer() {
    const Component* pointers[] = {BriselBoxTip::Instance(), BriselHand::Instance()};
    for (const Component* pointer : pointers) {
        if (pointer && pointer->IsActiveAndEnabled()) return &pointer->GetNode();
    }
    return nullptr;
}

}  // namespace

VELVARO_COMPONENT(BriselDialog);
void BriselDialog::Describe(ComponentSchema& s) {
    s.Field("prompt", &BriselDialog::_prompt)
        .Field("nextArea", &BriselDialog::_nextArea)
        .Field("column", &BriselDialog::_column)
        .Field("height", &BriselDialog::_height);
}

void BriselDialog::OnLateFrame() {
    if (!_system) return;
    _prompt->SetActive(_system->IsWaitingForNext());
    _nextArea->SetBlocksRaycasts(!_system->IsStop());
    KeepClearOfTarget();
}

// It stays where it is between two targets, so that it does not hop about.
void BriselDialog::KeepClearOfTarget() {
    const bool hidden = GetNode().Require<CanvasGroup>().Alpha() == 0;
    if (const Node* pointer = Pointer()) {
        const Rect rect = ScreenRect(*pointer);
        const float below = (rect.min.y - Screen::Column().min.y) / Screen::Scale();
        const float above = (Screen::Column().max.y - rect.max.y) / Screen::Scale();
        const float columnHeight = _column->Size().y;
        // In a column of 2000 with a height of 600, a target from 300 to 500 leaves 300 below and
        // 1500 above, so the lift is min(500, 1400) = 500, the target's upper edge. The second
        // bound keeps the panel's top inside the column.
        _lift = below < _height && below < above ? std::min(columnHeight - above, columnHeight - _height) : 0;
    } else if (hidden) {
        _lift = 0;
    }
    const float y = _column->AnchoredPosition().y, step = kLiftSpeed * Clock::DeltaTime();
    // While hidden it jumps straight to its place; otherwise it slides, by at most 40 units in a
    // frame of 1/60 s.
    _column->SetAnchoredPosition({0, hidden ? _lift : std::clamp(_lift, y - step, y + step)});
}

}  // namespace velvaro
