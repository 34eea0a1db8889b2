// The pulsing frame around what a tutorial talks about.
#pragma once

#include "dialogue/overlays/BoxTipFrame.h"
#include "dialogue/overlays/BriselSingleton.h"
#include "dialogue/overlays/BriselTarget.h"
#include "engine/core/Clock.h"

namespace velvaro {

// T's one instance places the BoxTipFrame that its template names as Frame.
template <class T>
class FrameOverlay : public BriselSingleton<T> {
public:
    static constexpr float PADDING = 65;

    static void Describe(ComponentSchema& s) { s.Field("Frame", &FrameOverlay::_frame); }

    // After a positive delay the frame goes and the callback runs. Otherwise it runs at once and the frame stays.
    void SetRect(BriselTarget target, std::function<void()> callback, float delay) {
        _target = std::move(target);
        RemoveRect();
        this->GetNode().SetActive(true);
        OnLateFrame();
        _timer = delay;
        _callback = delay > 0 ? callback : nullptr;
        if (delay <= 0 && callback) callback();
    }
    void RemoveRect() { this->GetNode().SetActive(false); }
    bool IsCountingDown() const { return this->IsActiveAndEnabled() && _callback; }

private:
    void OnFrame() override {
        _timer -= Clock::DeltaTime();
        if (_timer > 0 || !_callback) return;
        RemoveRect();
        std::exchange(_callback, nullptr)();
    }
    void OnLateFrame() override {
        _frame->GetNode().SetPosition(_target.Update().Position());
        _frame->SetRestingSize(_target.Size() + PADDING);
    }

    Ref<BoxTipFrame> _frame;
    BriselTarget _target;
    std::function<void()> _callback;
    float _timer = 0;
};

class BriselBoxTip final : public FrameOverlay<BriselBoxTip> {};

}  // namespace velvaro
