// Asks the scene's grid for ways. The answer comes in the next frame.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

struct WalkPath {
    bool HasError() const { return !error.empty(); }

    Vec2 target{};
    // From the start to the reachable point nearest to the target.
    std::vector<Vec2> points;
    std::string error;
};

class Seeker final : public Component {
public:
    // Replaces a request that has not been answered yet.
    void StartPath(Vec2 from, Vec2 to);
    void CancelCurrentPathRequest() { _request.Cancel(); }
    bool IsDone() const { return !_asked || _request.IsCancelled(); }

    // Before the search, when the path has only its target.
    Signal<const WalkPath&> OnPreProcessPath;
    Signal<const WalkPath&> OnPathComplete;

private:
    Task<> Answer(Vec2 from, Vec2 to);

    CancelSource _request;
    bool _asked = false;
};

}  // namespace velvaro
