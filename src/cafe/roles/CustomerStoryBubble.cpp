/*
 * Lifts each dot above its starting height by a sine of the clock, cut off below zero.
 */
#include "cafe/roles/CustomerStoryBubble.h"

#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(CustomerStoryBubble);

void CustomerStoryBubble::Describe(ComponentSchema& s) {
    s.Field("points", &CustomerStoryBubble::_points);
}

void CustomerStoryBubble::OnStart() {
    for (const Node* point : _points) _initialY.push_back(point->LocalPosition().y);
}

void CustomerStoryBubble::OnFrame() {
    for (int i = 0; i < Count(_points); ++i) {
        // With the defaults each dot runs .2 * 4 = .8 radians ahead of the previous one; the cut
        // rests it for half of each cycle.
        const auto wave = static_cast<float>(std::sin(_frequency * (Clock::Time() + _interval * i)));
        _points[i]->SetLocalPosition({_points[i]->LocalPosition().x, _initialY[i] + std::max(0.f, _amplitude * wave)});
    }
}

}  // namespace velvaro
