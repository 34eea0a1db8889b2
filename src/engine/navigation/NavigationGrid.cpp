/*
 * Builds the graph for the floor from the obstacles in the stage, on the first request or whenever
 * a scan is asked for.
 */
#include "engine/navigation/NavigationGrid.h"

#include "engine/navigation/Obstacle.h"
#include "engine/scene/Stage.h"

namespace velvaro {

VELVARO_COMPONENT(NavigationGrid);

void NavigationGrid::Describe(ComponentSchema& s) {
    s.Field("size", &NavigationGrid::_size).Field("cellSize", &NavigationGrid::_cellSize);
    s.Field("clearance", &NavigationGrid::_clearance);
}

void NavigationGrid::Scan() {
    // Written as a negation so that NaN is refused too.
    if (!(_cellSize > 0)) throw ContentError(GetNode().Path() + ": cellSize must be above 0");
    std::vector<Rect> blocked;
    for (const Obstacle* obstacle : Stage::Current().Root().GetAllInChildren<Obstacle>()) {
        if (!obstacle->Enabled() || obstacle->GetNode().IsBeingDestroyed()) continue;
        const Rect bounds = obstacle->Bounds();
        // Growing the boxes lets the search treat walkers as points.
        blocked.push_back({bounds.min - _clearance, bounds.max + _clearance});
    }
    // Replaces the old graph together with its cached routes.
    _graph.emplace(Rect::Around(GetNode().Position(), _size), _cellSize, blocked);
}

GridGraph& NavigationGrid::Graph() {
    if (!_graph) Scan();
    return *_graph;
}

}  // namespace velvaro
