// A recycling grid of equal cells, filled row by row. It keeps one line more than the view spans; a cell that leaves
// the view moves by the length of the pool, and hides where there is no entry.
#pragma once

#include "widgets/lists/CellPool.h"
#include "widgets/lists/ScrollGuideTool.h"

namespace velvaro {

class QMScrollGridRect : public CellPool {
public:
    void SetCellCount(int count) { SetDataList(UniformEntries(count)); }
    void SetDataList(std::vector<ScrollData> dataList);
    void RefreshAllCells();
    // Brings the line of an entry into view; -1 is the end.
    Task<> ScrollToCell(int index);

protected:
    explicit QMScrollGridRect(ScrollRectDirection direction) { _direction = direction; }

private:
    void Init() override;
    void OnValueChange(float scrolled) override;
    void CreateCells(glm::ivec2 pool);
    void MoveCell(ScrollRectCell& cell, glm::ivec2 place) const;
    void CellUpdate(ScrollRectCell& cell);

    Vec2 _cellSize{1};
    // The columns and rows that hold entries.
    glm::ivec2 _used{1};
    int _pooledLines = 1;
    ScrollGuideTool _guide{*this};
};

// Scrolls up and down, with as many columns as fit.
class ScrollGridVertical final : public QMScrollGridRect {
public:
    ScrollGridVertical() : QMScrollGridRect(ScrollRectDirection::Vertical) {}
};

// Scrolls sideways, with as many rows as fit.
class ScrollGridHorizontal final : public QMScrollGridRect {
public:
    ScrollGridHorizontal() : QMScrollGridRect(ScrollRectDirection::Horizontal) {}
};

}  // namespace velvaro
