/*
 * Converts between cells and points of the board, and lists cells in a spiral around a start. Both
 * conversions share one half grid and one pitch, whose negative y turns rows counted downwards
 * into a y that grows upwards.
 */
#include "screens/merge/GridPosition.h"

#include "engine/core/Random.h"

namespace velvaro {
namespace {

constexpr Vec2 kHalfGrid{GridPosition::COLUMN_COUNT / 2.f, GridPosition::ROW_COUNT / 2.f};
constexpr Vec2 kPitch{GridPosition::TILE_SIZE, -GridPosition::TILE_SIZE};

}  // namespace

Vec2 GetTilePosition(GridPosition gridPosition) {
    return (Vec2(gridPosition.ColumnIndex, gridPosition.RowIndex) + .5f - kHalfGrid) * kPitch;
}

GridPosition GetGridPosition(Vec2 localPoint) {
    const Vec2 cell = localPoint / kPitch + kHalfGrid;
    return {FloorToInt(cell.y), FloorToInt(cell.x)};
}

std::vector<GridPosition> GetSpiralOutwardItems(GridPosition startingPosition, bool includeSelf) {
    constexpr std::array<GridPosition, 4> kSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    const int firstDirection = Random::Range(0, Count(kSteps));

    std::vector cells{startingPosition};
    GridPosition at = startingPosition;
    for (int leg = 0; Count(cells) < GridPosition::kCellCount; ++leg) {
        const auto [down, right] = kSteps[(firstDirection + leg) % kSteps.size()];
        // Legs are 1, 1, 2, 2, 3, 3 steps long and so on. The walk continues past the edge but
        // keeps just the cells on the board; the start must be one of them for the count to come
        // out right.
        for (int step = 0; step <= leg / 2; ++step) {
            at = {at.RowIndex + down, at.ColumnIndex + right};
            if (at.IsOnBoard()) cells.push_back(at);
        }
    }
    if (!includeSelf) cells.erase(cells.begin());
    return cells;
}

}  // namespace velvaro
