// Moves its node along each way that the node's Seeker finds. It stands on every point of the way for a frame, however
// long frames are, so whoever watches for the points misses none.
#pragma once

#include "engine/navigation/Seeker.h"

namespace velvaro {

class PathFollower final : public Component {
public:
    static void Describe(ComponentSchema& s);

    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float unitsPerSecond) { _maxSpeed = unitsPerSecond; }
    // While it cannot move it keeps its way, and the node may be moved by others.
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }

    // False from the moment that a new way is asked for.
    bool ReachedEndOfPath() const { return !_points.empty() && _next == _points.size() && _seeker->IsDone(); }
    // Infinite without a way.
    float RemainingDistance() const;

private:
    void OnCreate() override;
    void OnDisable() override { Follow({}); }
    void OnFrame() override;
    void Follow(const WalkPath& path);

    float _maxSpeed = 6;
    bool _canMove = true;

    Ref<Seeker> _seeker;
    std::vector<Vec2> _points;
    size_t _next = 0;
    // The distance that stopping on a point has cost, to be made up in the next frame.
    float _owed = 0;
};

}  // namespace velvaro
