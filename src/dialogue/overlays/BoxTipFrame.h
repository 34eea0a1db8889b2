// Makes its image swell and pale, and back, for as long as it is enabled.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class BoxTipFrame final : public Component {
public:
    static constexpr float TWEEN_SIZE = 10;

    void SetRestingSize(Vec2 size);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetPulse(float pulse);

    Vec2 _restingSize{};
    float _pulse = 0;
};

}  // namespace velvaro
