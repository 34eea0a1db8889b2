// How progress is spread over the time of a tween or between two animation keys.
#pragma once

#include <vector>

namespace velvaro {

// clang-format off
enum class Ease {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear,
    Step,
};
// clang-format on

// Takes the Back eases a tenth beyond their end.
constexpr float kDefaultOvershoot = 1.70158f;

// The progress at a fraction of the time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float fraction, float overshoot = kDefaultOvershoot);

// A smooth curve through keys in rising order of time. Tangents are in value per second.
struct Curve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    float At(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;
};

}  // namespace velvaro
