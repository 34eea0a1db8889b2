/*
 * Lays square cells over an area, links the open neighbours and finds short ways with A*. The
 * constructor marks blocked cells, then links the rest, then numbers the connected regions, each
 * step reading what the one before it wrote. A search first moves both ends to open cells of one
 * region, so it cannot fail, then tries the straight line, and only then asks for a route between
 * cell centres. Those routes are cached by their two cells, and the exact end points are added
 * outside the cache.
 */
#include "engine/navigation/GridGraph.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/property_map/function_property_map.hpp>
#include <boost/range/iterator_range_core.hpp>

namespace velvaro {
namespace {

using Links = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
                                                 boost::no_property, int, int>;

// A smaller gap among obstacles is no place to walk in, only one to be trapped in.
constexpr int kSmallestRegion = 16;
// When this many are stored, the whole cache is dropped, which bounds its memory without tracking
// use.
constexpr size_t kMostRoutesKept = 4096;
// Prefers the cell nearer to the goal among the many that are equally good on open floor.
constexpr float kTieBreak = 1.001f;

// Boost.Graph ends a search early only by an exception.
struct GoalReached {};

// A vertex is examined when it leaves the queue, by which time its chain of predecessors back to
// the start is set.
struct StopAtGoal : boost::default_astar_visitor {
    void examine_vertex(int cell, const Links&) const {
        if (cell == goal) throw GoalReached{};
    }

    int goal;
};

}  // namespace

// Defined here so that the header needs no Boost.
struct GridGraph::Search {
    Links links;
};

// The area is rounded to whole cells, at least one each way: 10 by 10 with cells of .5 gives 20 by
// 20. Regions begin at 0, which counts as open.
GridGraph::GridGraph(const Rect& area, float cellSize, std::span<const Rect> blocked)
    : _origin(area.min),
      _cellSize(cellSize),
      _cells(glm::max(glm::round(area.Size() / cellSize), 1.f)),
      _regions(_cells.x * _cells.y) {
    for (const Rect& box : blocked) {
        const glm::ivec2 low = Coordinates(box.min), high = Coordinates(box.max);
        for (int y = low.y; y <= high.y; ++y) {
            for (int cell = y * _cells.x + low.x; cell <= y * _cells.x + high.x; ++cell) {
                // Coordinates clamps, so a box outside the area arrives at the edge cells; this
                // test leaves them open.
                if (box.Contains(Center(cell))) _regions[cell] = kBlocked;
            }
        }
    }
    LinkCells();
    FindRegions();
}

// The unique_ptr can delete Search only where that type is complete.
GridGraph::~GridGraph() = default;

glm::ivec2 GridGraph::Coordinates(Vec2 point) const {
    const Vec2 at = (point - _origin) / _cellSize;
    return glm::clamp({FloorToInt(at.x), FloorToInt(at.y)}, glm::ivec2(0), _cells - 1);
}

int GridGraph::CellAt(Vec2 point) const {
    const glm::ivec2 at = Coordinates(point);
    return at.y * _cells.x + at.x;
}

Vec2 GridGraph::Center(int cell) const {
    return _origin + (Vec2(cell % _cells.x, cell / _cells.x) + .5f) * _cellSize;
}

bool GridGraph::IsOpen(glm::ivec2 at) const {
    return at.x >= 0 && at.y >= 0 && at.x < _cells.x && at.y < _cells.y && _regions[at.y * _cells.x + at.x] != kBlocked;
}

bool GridGraph::IsWalkable(Vec2 point) const {
    // Not clamped, unlike CellAt, so a point outside the area is not walkable.
    const Vec2 at = (point - _origin) / _cellSize;
    return IsOpen({FloorToInt(at.x), FloorToInt(at.y)});
}

std::vector<GridNode> GridGraph::Nodes() const {
    std::vector<GridNode> nodes;
    for (int cell = 0; cell < Count(_regions); ++cell) nodes.push_back({Center(cell), _regions[cell] != kBlocked});
    return nodes;
}

void GridGraph::LinkCells() {
    std::vector<std::pair<int, int>> links;
    for (int cell = 0; cell < Count(_regions); ++cell) {
        if (_regions[cell] == kBlocked) continue;
        const int x = cell % _cells.x, y = cell / _cells.x;
        // Rows before columns yields the links in ascending order, as edges_are_sorted demands.
        // With 20 columns, cell 21 links to 0, 1, 2, 20, 22, 40, 41 and 42.
        for (const int dy : {-1, 0, 1}) {
            for (const int dx : {-1, 0, 1}) {
                // A diagonal step does not cut a corner.
                if ((dx || dy) && IsOpen({x + dx, y + dy}) && IsOpen({x + dx, y}) && IsOpen({x, y + dy})) {
                    links.emplace_back(cell, cell + dy * _cells.x + dx);
                }
            }
        }
    }
    _search = std::make_unique<Search>(Links(boost::edges_are_sorted, links.begin(), links.end(), Count(_regions)));
}

// Floods outward from each unseen open cell and names the region after that cell, a number of 0 or
// more that cannot clash with kBlocked or kAnyRegion. Regions that are too small become blocked.
// Their links remain, but lead to no other region.
void GridGraph::FindRegions() {
    const Links& links = _search->links;
    std::vector<bool> seen(_regions.size());
    for (int first = 0; first < Count(_regions); ++first) {
        if (seen[first] || _regions[first] == kBlocked) continue;
        std::vector<int> region{first};
        seen[first] = true;
        for (size_t i = 0; i < region.size(); ++i) {
            for (const int next : boost::make_iterator_range(adjacent_vertices(region[i], links))) {
                // Marked as soon as it is queued, so a cell with several neighbours in the region
                // enters once.
                if (!seen[next]) region.push_back(next);
                seen[next] = true;
            }
        }
        for (const int cell : region) _regions[cell] = Count(region) < kSmallestRegion ? kBlocked : first;
    }
}

// Looks in ever wider rings, until no cell of the next one could be nearer. Gives kBlocked when there is none.
int GridGraph::NearestCell(Vec2 point, int region) const {
    const glm::ivec2 middle = Coordinates(point);
    int nearest = kBlocked;
    float shortest = std::numeric_limits<float>::infinity();
    // A centre in ring n is at least n - .5 cells away: with cells of .5, ring 3 starts at 1.25,
    // so a find at 1.2 ends the search.
    for (int ring = 0; ring < std::max(_cells.x, _cells.y) && (ring - .5f) * _cellSize < shortest; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            // Top and bottom rows are walked in full, the rows between only at their two ends.
            // Ring 0 takes the first case, so the step is not 0.
            for (int dx = -ring; dx <= ring; dx += std::abs(dy) == ring ? 1 : 2 * ring) {
                const glm::ivec2 at = middle + glm::ivec2(dx, dy);
                const int cell = at.y * _cells.x + at.x;
                if (!IsOpen(at) || (region != kAnyRegion && _regions[cell] != region)) continue;
                if (const float distance = glm::distance(point, Center(cell)); distance < shortest) {
                    shortest = distance;
                    nearest = cell;
                }
            }
        }
    }
    return nearest;
}

// Visits every cell that the line passes through.
bool GridGraph::IsClear(Vec2 from, Vec2 to) const {
    glm::ivec2 at = Coordinates(from);
    const glm::ivec2 end = Coordinates(to), step = glm::sign(end - at);
    const Vec2 start = (from - _origin) / _cellSize, length = glm::abs(to - from);
    // How far, in cells, the line is from the first border it crosses on each axis.
    Vec2 toBorder = glm::abs(Vec2(at + glm::max(step, 0)) - start);
    while (IsOpen(at)) {
        if (at == end) return true;
        // Compares toBorder / length of both axes, multiplied crosswise so that a line along one
        // axis divides by nothing. An axis that has arrived is not stepped again, so the walk ends
        // at the last cell.
        const int axis = at.y == end.y || (at.x != end.x && toBorder.x * length.y < toBorder.y * length.x) ? 0 : 1;
        at[axis] += step[axis];
        toBorder[axis] += 1;
    }
    return false;
}

// Keeps only the points at which the way has to turn.
std::vector<Vec2> GridGraph::Straightened(const std::vector<Vec2>& points) const {
    std::vector<Vec2> corners{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        // A point stays if the last corner cannot see past it. For A, B, C, D, where A sees C but
        // not D, B is dropped and C kept. The list must not be empty.
        if (i + 1 == points.size() || !IsClear(corners.back(), points[i + 1])) corners.push_back(points[i]);
    }
    return corners;
}

// Both cells must lie in one region, or the walk back from the goal would not reach the start. The
// reference lasts until the cache is next cleared.
const std::vector<Vec2>& GridGraph::Route(int start, int goal) {
    if (const auto known = _routes.find({start, goal}); known != _routes.end()) return known->second;
    if (_routes.size() == kMostRoutesKept) _routes.clear();

    // Length of the shortest way over open floor, in cells: 3 across and 1 up is 3 + .414. It
    // serves both as the weight of a link and as the estimate to the goal.
    const auto steps = [width = _cells.x](int a, int b) {
        const int dx = std::abs(a % width - b % width), dy = std::abs(a / width - b / width);
        return std::max(dx, dy) + (std::numbers::sqrt2_v<float> - 1) * std::min(dx, dy);
    };
    const Links& links = _search->links;
    const auto weights = boost::make_function_property_map<Links::edge_descriptor>(
        [&](Links::edge_descriptor link) { return steps(source(link, links), target(link, links)); });
    std::vector<int> previous(_regions.size());
    try {
        boost::astar_search(
            links, start, [&](int cell) { return steps(cell, goal) * kTieBreak; },
            boost::predecessor_map(previous.data()).weight_map(weights).visitor(StopAtGoal{.goal = goal}));
    } catch (const GoalReached&) {
    }

    std::vector<Vec2> centers{Center(goal)};
    for (int cell = goal; cell != start; cell = previous[cell]) centers.push_back(Center(previous[cell]));
    std::ranges::reverse(centers);
    return _routes[{start, goal}] = Straightened(centers);
}

std::vector<Vec2> GridGraph::FindPath(Vec2 from, Vec2 to) {
    const int start = IsWalkable(from) ? CellAt(from) : NearestCell(from, kAnyRegion);
    if (start == kBlocked) return {};
    const bool reachable = IsWalkable(to) && _regions[CellAt(to)] == _regions[start];
    // The start cell belongs to this region, so a cell is found.
    const int goal = reachable ? CellAt(to) : NearestCell(to, _regions[start]);
    const Vec2 end = reachable ? to : Center(goal);
    if (IsWalkable(from) && IsClear(from, end)) return {from, end};

    std::vector<Vec2> points = Route(start, goal);
    if (IsWalkable(from)) points.insert(points.begin(), from);
    if (reachable) points.push_back(to);
    // Straightened again because the exact ends may see past the first or last centres.
    points = Straightened(points);
    // A start on blocked ground is added afterwards: IsClear fails at once from there, so nothing
    // could be straightened from it.
    if (!IsWalkable(from)) points.insert(points.begin(), from);
    return points;
}

}  // namespace velvaro
