/*
 * Forwards a screen's calls to a pool component on the same node, a scroll list or one of two
 * grids. The first call that needs the pool chooses and adds it according to the template's
 * fields. The setters all end in SetDataList, and the pool then reports each cell it has placed
 * through EventCellUpdate, which leads to OnCellUpdate.
 */
#include "widgets/lists/QMListView.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "widgets/lists/QMScrollGridRect.h"
#include "widgets/lists/QMScrollRect.h"

namespace velvaro {

VELVARO_COMPONENT(QMListView);

void QMListView::Describe(ComponentSchema& s) {
    s.Field("cellPrefabs", &QMListView::_cellPrefabs)
        .Field("direction", &QMListView::_direction)
        .Field("spacing", &QMListView::_spacing)
        .Field("gridMode", &QMListView::_gridMode)
        .Field("LoopMode", &QMListView::_loopMode);
}

void QMListView::SetCellsCount(int count) {
    SetDataList(Pool().UniformEntries(count));
}

void QMListView::SetCellsSize(const std::vector<Vec2>& sizes) {
    // A grid lays out every cell in the first template's size, so the call is only logged and the
    // present entries stay.
    if (_gridMode) return Log::Info("網格不處理不同大小的元素");
    std::vector<ScrollData> entries;
    for (const Vec2 size : sizes) entries.push_back({0, Count(entries), size});
    SetDataList(std::move(entries));
}

void QMListView::SetDataList(std::vector<ScrollData> dataList) {
    // Called for its effect: it sets the pointer that is used below.
    Pool();
    if (_gridMode) {
        _scrollGridRect->SetDataList(std::move(dataList));
    } else {
        _scrollRect->SetDataList(std::move(dataList), _direction, Vec2(_spacing), _loopMode);
    }
}

Task<> QMListView::ScrollToCell(int cellIndex, float speed) {
    // At most one of the two pointers is set. Before the first data both are null and the task
    // ends without scrolling.
    if (_scrollGridRect) co_await _scrollGridRect->ScrollToCell(cellIndex);
    if (_scrollRect) co_await _scrollRect->ScrollToCell(cellIndex, speed);
}

void QMListView::RefreshCells() {
    if (!_pool) return;
    // Loops over a copy, so that an override that changes the pool does not invalidate the
    // iteration.
    for (const auto& cell : std::deque(_pool->Cells())) {
        if (cell->GetNode().ActiveSelf()) OnCellUpdate(*cell);
    }
}

void QMListView::OnCellUpdate(ScrollRectCell& cell) {
    if (Text* text = cell.GetNode().GetInChildren<Text>()) text->SetText(std::to_string(cell.Index()));
}

CellPool& QMListView::Pool() {
    // Mode and direction are read only until the pool exists; changing them afterwards does not
    // replace it.
    if (_pool) return *_pool;
    if (!_gridMode) {
        _pool = _scrollRect = &GetNode().Add<QMScrollRect>();
    } else if (_direction == ScrollRectDirection::Horizontal) {
        _pool = _scrollGridRect = &GetNode().Add<ScrollGridHorizontal>();
    } else {
        _pool = _scrollGridRect = &GetNode().Add<ScrollGridVertical>();
    }
    // The templates and the listener must be in place before any data arrives: UniformEntries
    // measures the first template, and cells are reported as soon as they are created.
    _pool->SetCellPrefabs(_cellPrefabs);
    _pool->EventCellUpdate.Connect(this, &QMListView::OnCellUpdate);
    return *_pool;
}

}  // namespace velvaro
