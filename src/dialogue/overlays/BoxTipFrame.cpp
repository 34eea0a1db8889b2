#include "dialogue/overlays/BoxTipFrame.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace velvaro {
namespace {
constexpr float kHalfCycleSeconds = .4f;
constexpr float kPalestAlpha = .5f;
}  // namespace

VELVARO_COMPONENT(BoxTipFrame);

void BoxTipFrame::SetRestingSize(Vec2 size) {
    _restingSize = size;
    SetPulse(_pulse);
}

void BoxTipFrame::OnEnable() {
    _restingSize = GetNode().Size();
    tween::To(
        this, [] { return 0.f; }, [this](float pulse) { SetPulse(pulse); }, 1.f, kHalfCycleSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(ValueTween::kEndless, LoopType::Yoyo);
}

void BoxTipFrame::OnDisable() {
    tween::Kill(this);
    SetPulse(0);
}

void BoxTipFrame::SetPulse(float pulse) {
    _pulse = pulse;
    GetNode().SetSize(_restingSize + TWEEN_SIZE * pulse);
    GetNode().Require<Image>().SetAlpha(Lerp(1.f, kPalestAlpha, pulse));
}

}  // namespace velvaro
