/*
 * Moves the node's scale evenly up and down between two limits, with a random speed and starting
 * time for each node.
 */
#include "widgets/display/StarBlinking.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace velvaro {

VELVARO_COMPONENT(StarBlinking);
void StarBlinking::Describe(ComponentSchema& s) {
    s.Field("minScale", &StarBlinking::_minScale).Field("maxScale", &StarBlinking::_maxScale);
}

void StarBlinking::OnStart() {
    _speed = Random::Range(.5f, 1.5f);
    _seed = Random::Range(0.f, 10.f);
}

void StarBlinking::OnFrame() {
    const double range = _maxScale - _minScale;
    const double time = (Clock::Time() + _seed) * _speed;
    // A triangle wave from 0 to the range and back. With limits .28 and 1 the range is .72; at
    // time .82 the swing is .62 and the scale .9. An empty range gives 0, as fmod by zero would
    // yield no number.
    const double swing = range > 0 ? range - std::abs(std::fmod(time, 2 * range) - range) : 0;
    GetNode().SetScale(_minScale + static_cast<float>(swing));
}

}  // namespace velvaro
