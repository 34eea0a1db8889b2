/*
 * Walks the node along the latest path from its Seeker, at most one point per frame. A new path
 * resets the progress, and the node waits while a request is open.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/core/Clock.h"

namespace velvaro {

VELVARO_COMPONENT(PathFollower);

void PathFollower::Describe(ComponentSchema& s) {
    s.Field("maxSpeed", &PathFollower::_maxSpeed).Field("canMove", &PathFollower::_canMove);
}

void PathFollower::OnCreate() {
    _seeker = &GetNode().Require<Seeker>();
    _seeker->OnPathComplete.Connect(this, &PathFollower::Follow);
}

void PathFollower::Follow(const WalkPath& path) {
    _points = path.points;
    _next = 0;
    _owed = 0;
}

float PathFollower::RemainingDistance() const {
    if (_points.empty()) return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vec2 at = GetNode().Position();
    for (size_t i = _next; i < _points.size(); ++i)
        distance += glm::distance(std::exchange(at, _points[i]), _points[i]);
    return distance;
}

void PathFollower::OnFrame() {
    if (!_canMove || _next == _points.size() || !_seeker->IsDone()) return;
    const Vec2 position = GetNode().Position(), point = _points[_next];
    const float reach = _maxSpeed * Clock::DeltaTime() + std::exchange(_owed, 0);
    const float distance = glm::distance(position, point);
    // Here distance is above 0 and the fraction below 1.
    if (distance > reach) return GetNode().SetPosition(Lerp(position, point, reach / distance));

    GetNode().SetPosition(point);
    // With a reach of .6 and a point .2 away, .4 carries over to the next frame. Arriving at the
    // first point, where the way starts, carries nothing.
    if (_next++ > 0) _owed = reach - distance;
}

}  // namespace velvaro
