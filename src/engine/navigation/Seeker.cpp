/*
 * Answers a path request one frame later through signals, with an error when no points come back.
 */
#include "engine/navigation/Seeker.h"

#include "engine/navigation/NavigationGrid.h"

namespace velvaro {

VELVARO_COMPONENT(Seeker);

void Seeker::StartPath(Vec2 from, Vec2 to) {
    Run(Answer(from, to));
}

Task<> Seeker::Answer(Vec2 from, Vec2 to) {
    _asked = true;
    if (co_await NextFrame(_request.Renew()) == Wait::Cancelled) co_return;
    // Cleared before the signals, so listeners already see IsDone as true. A cancelled request
    // returns earlier and leaves the flag to its successor.
    _asked = false;

    WalkPath path{to};
    OnPreProcessPath.Raise(path);
    if (const auto& grid = NavigationGrid::Instance()) path.points = grid->Graph().FindPath(from, to);
    if (path.points.empty()) path.error = "the scene has no walkable floor";
    OnPathComplete.Raise(path);
}

}  // namespace velvaro
