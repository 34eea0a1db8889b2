/*
 * Shows a grid of equal cells with only enough lines of them to cover the view. Init works out the
 * grid's columns and rows, creates the pooled cells and fills them. On scrolling, cells that fall
 * outside the pooled lines jump by whole pool lengths to the other end and are filled again.
 * Entries are numbered row by row in both directions, so a cell's place determines its index.
 */
#include "widgets/lists/QMScrollGridRect.h"

namespace velvaro {

void QMScrollGridRect::SetDataList(std::vector<ScrollData> dataList) {
    _scrollDataList = std::move(dataList);
    Init();
}

void QMScrollGridRect::Init() {
    if (!Reset("tempCell不能为空！")) return;
    const int along = Axis(), across = 1 - along;
    // At least 1 each way, since the sizes are divided by below.
    _cellSize = glm::max(_cellPrefabs[0]->GetNode().Size(), 1.f);
    _used[across] = std::max(FloorToInt(_viewSize[across] / _cellSize[across]), 1);
    // Rounds up: 10 entries with 3 across need (10 + 2) / 3 = 4 lines.
    _used[along] = (Count(_scrollDataList) + _used[across] - 1) / _used[across];
    // One line more than covers the view, for lines cut off at both ends: a view of 500 with cells
    // of 120 gets 5 + 1 = 6.
    _pooledLines = std::max(CeilToInt(_viewSize[along] / _cellSize[along]), 0) + 1;
    SetContentLength(_cellSize[along] * _used[along]);

    glm::ivec2 pool = _used;
    pool[along] = _pooledLines;
    CreateCells(pool);
    RefreshAllCells();
}

void QMScrollGridRect::CreateCells(glm::ivec2 pool) {
    for (int y = 0; y < pool.y; ++y) {
        // The pool can have more columns than the grid uses, and the last row may be short;
        // neither gets cells without an entry.
        for (int x = 0; x < std::min(pool.x, _used.x) && x + y * _used.x < Count(_scrollDataList); ++x) {
            ScrollRectCell& cell =
                CreateCell({.cellType = _scrollDataList[x + y * _used.x].cellType, .size = _cellSize});
            // Replaces the running number from CreateCell with the cell's place in the pool.
            cell.SetObjIndex(x + y * pool.x);
            MoveCell(cell, {x, y});
        }
    }
}

void QMScrollGridRect::RefreshAllCells() {
    for (const auto& cell : std::deque(_cellList)) CellUpdate(*cell);
}

void QMScrollGridRect::OnValueChange(float scrolled) {
    const int along = Axis();
    const int firstLine =
        std::clamp(CeilToInt(scrolled / _cellSize[along]) - 1, 0, std::max(_used[along] - _pooledLines, 0));
    for (const auto& cell : std::deque(_cellList)) {
        glm::ivec2 place{cell->X(), cell->Y()};
        const int turns = FloorToInt(static_cast<double>(place[along] - firstLine) / _pooledLines);
        if (turns == 0) continue;
        place[along] -= turns * _pooledLines;
        MoveCell(*cell, place);
        CellUpdate(*cell);
        if (along == 1) turns < 0 ? cell->GetNode().SetAsLastSibling() : cell->GetNode().SetAsFirstSibling();
    }
}

void QMScrollGridRect::MoveCell(ScrollRectCell& cell, glm::ivec2 place) const {
    // The half step leads from the cell's corner to its centre.
    SetCenter(cell, _cellSize * (Vec2(place) + .5f));
    cell.UpdatePos(place.x, place.y, place.x + place.y * _used.x);
}

void QMScrollGridRect::CellUpdate(ScrollRectCell& cell) {
    // Places after the last entry are hidden and not reported; the cell shows again once it is
    // moved to an entry.
    const bool hasEntry = cell.Index() < Count(_scrollDataList);
    cell.GetNode().SetActive(hasEntry);
    if (hasEntry) EventCellUpdate.Raise(cell);
}

Task<> QMScrollGridRect::ScrollToCell(int index) {
    const int columns = std::max(_used.x, 1);
    // A line is a column in a horizontal grid and a row in a vertical one: with 4 columns, entry 6
    // is in column 2 and row 1.
    const int line = index == -1 ? _used[Axis()] : Axis() == 0 ? index % columns : index / columns;
    _guide.GridScrollToCell(line, _cellSize[Axis()]);
    co_await NextFrame();
}

}  // namespace velvaro
