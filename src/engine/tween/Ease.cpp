/*
 * Turns a fraction of time into progress by a named ease, or a time into a value by a curve of
 * keys. Out and InOut eases are computed from the In formula of their family.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace velvaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = .3f;

// Four arcs of one parabola, each a quarter as high as the one before.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // An arc reaches 1 where x is the root of its height away from its middle, so neighbours meet
    // there: at x = 1 the first gives 1 + 1 - 1 and the second .25 + 1 - .25.
    const auto arc = [x = t * kSpan](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (t < 1 / kSpan) return arc(0, 1);
    if (t < 2 / kSpan) return arc(1.5f, 1.f / 4);
    if (t < 2.5f / kSpan) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

float EaseIn(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        default: return 1 - BounceOut(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float fraction, float overshoot) {
    // The ends are answered before any formula, since InExpo would start at 2 to the power of -10
    // and not at 0.
    if (fraction >= 1) return 1;
    if (fraction <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return fraction;

    // The others come in threes, and the second and third are mirror images of the first.
    const int variant = static_cast<int>(ease) % 3;
    // This relies on the order of the enum: OutQuad is 4, so its variant is 1 and its In form is
    // 3, InQuad.
    const auto in = [&](float t) { return EaseIn(static_cast<Ease>(static_cast<int>(ease) - variant), t, overshoot); };
    if (variant == 0) return in(fraction);
    if (variant == 1) return 1 - in(1 - fraction);
    return fraction < .5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    // A cubic Hermite curve; the span turns tangents per second into tangents per unit of t. The
    // search leaves next later than the time and last not later, so the span is above 0 even when
    // keys share a time.
    const float span = next->time - last.time, t = (time - last.time) / span;
    return Lerp(last.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (last.outTangent * (1 - t) - next->inTangent * t);
}

}  // namespace velvaro
