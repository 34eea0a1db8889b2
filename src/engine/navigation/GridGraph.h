// A floor cut into square cells, some of them blocked, and the search for ways across it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace velvaro {

struct GridNode {
    Vec2 position;
    bool walkable;
};

class GridGraph {
public:
    // A cell is blocked when its centre lies in one of the boxes.
    GridGraph(const Rect& area, float cellSize, std::span<const Rect> blocked);
    ~GridGraph();

    // In rows from the lower left.
    std::vector<GridNode> Nodes() const;
    bool IsWalkable(Vec2 point) const;
    // The corners of a short way, the first of which is the start. It ends at the target or, where that is blocked
    // or cut off, as near to it as one can get. Empty when no cell is walkable.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

private:
    struct Search;
    static constexpr int kBlocked = -1;
    static constexpr int kAnyRegion = -2;

    glm::ivec2 Coordinates(Vec2 point) const;
    int CellAt(Vec2 point) const;
    Vec2 Center(int cell) const;
    bool IsOpen(glm::ivec2 at) const;
    void LinkCells();
    void FindRegions();
    int NearestCell(Vec2 point, int region) const;
    bool IsClear(Vec2 from, Vec2 to) const;
    const std::vector<Vec2>& Route(int start, int goal);
    std::vector<Vec2> Straightened(const std::vector<Vec2>& points) const;

    Vec2 _origin;
    float _cellSize;
    glm::ivec2 _cells;
    // For each cell: kBlocked, or a number that it shares with all the cells that can be reached from it.
    std::vector<int> _regions;
    std::unique_ptr<Search> _search;
    // Walkers go between the same few places all day.
    std::map<std::pair<int, int>, std::vector<Vec2>> _routes;
};

}  // namespace velvaro
