/*
 * Keeps the hole on its target by placing it again from the stored target and margin whenever a
 * late frame runs.
 */
#include "dialogue/overlays/BriselMask.h"

#include "engine/ui/Image.h"

namespace velvaro {

VELVARO_COMPONENT(BriselMask);
void BriselMask::Describe(ComponentSchema& s) {
    s.Field("MaskImage", &BriselMask::_maskImage);
}

void BriselMask::SetMask(BriselTarget target, float margin) {
    _target = std::move(target);
    _margin = margin;
    _maskImage->SetAlpha(1);
    Show();
    OnLateFrame();
}

void BriselMask::RemoveMask() {
    _maskImage->SetAlpha(0);
}

void BriselMask::Hide() {
    RemoveMask();
    GetNode().SetActive(false);
}

void BriselMask::OnLateFrame() {
    Node& hole = _maskImage->GetNode();
    hole.SetPosition(_target.Update().Position());
    // A target 100 wide with a margin of 5 gets a hole 110 wide.
    hole.SetSize(_target.Size() + 2 * _margin);
}

}  // namespace velvaro
