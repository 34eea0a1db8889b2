// A cell of the merge board. Row 0 is at the top, and the board's local origin is the middle of the grid.
#pragma once

#include <fmt/format.h>

#include "data/merge/MergeStore.h"
#include "engine/core/Math.h"

namespace velvaro {

struct GridPosition {
    static constexpr int ROW_COUNT = MergeStore::ROW_COUNT;
    static constexpr int COLUMN_COUNT = MergeStore::COLUMN_COUNT;
    static constexpr int kCellCount = ROW_COUNT * COLUMN_COUNT;
    static constexpr float TILE_SIZE = 90;

    // Cells are counted row by row.
    static GridPosition FromIndex(int index) { return {index / COLUMN_COUNT, index % COLUMN_COUNT}; }
    int Index() const { return RowIndex * COLUMN_COUNT + ColumnIndex; }
    bool IsOnBoard() const {
        return RowIndex >= 0 && RowIndex < ROW_COUNT && ColumnIndex >= 0 && ColumnIndex < COLUMN_COUNT;
    }
    std::string ToString() const { return fmt::format("[{},{}]", RowIndex, ColumnIndex); }
    bool operator==(const GridPosition&) const = default;

    int RowIndex = 0;
    int ColumnIndex = 0;
};

// The cell's centre.
Vec2 GetTilePosition(GridPosition gridPosition);
// May lie off the board.
GridPosition GetGridPosition(Vec2 localPoint);
// Every other cell of the board once, nearer rings first, winding clockwise from a random side.
std::vector<GridPosition> GetSpiralOutwardItems(GridPosition startingPosition, bool includeSelf);

}  // namespace velvaro

template <>
struct std::hash<velvaro::GridPosition> {
    size_t operator()(velvaro::GridPosition cell) const { return cell.RowIndex ^ (cell.ColumnIndex << 2); }
};
