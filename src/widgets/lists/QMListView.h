// The base of a screen's list or grid: the screen gives it a count and fills one cell in OnCellUpdate.
//
//     name: List
//     rect: {stretch: 20}
//     MyListView: {cellPrefabs: [Cell], direction: Vertical, spacing: 10}    # or gridMode: true
//     children: [{name: Cell, active: false, rect: {size: [480, 120]}, MyCell: {}}]
#pragma once

#include "widgets/lists/CellPool.h"

namespace velvaro {

class QMScrollGridRect;
class QMScrollRect;

class QMListView : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Each of these rebuilds the list and shows its start.
    void SetCellsCount(int count);
    void SetCellsSize(const std::vector<Vec2>& sizes);
    void SetDataList(std::vector<ScrollData> dataList);

    // Jumps, or in a list glides at a speed in pixels a second. -1 is the last entry.
    Task<> ScrollToCell(int cellIndex, float speed = 0);
    // The cell that shows an entry; null while none does.
    ScrollRectCell* CellAt(int index) const { return _pool ? _pool->CellAt(index) : nullptr; }
    // Fills the cells again where they are.
    void RefreshCells();

protected:
    // Shows the cell's index unless overridden.
    virtual void OnCellUpdate(ScrollRectCell& cell);

private:
    CellPool& Pool();

    CellPool::Prefabs _cellPrefabs;
    ScrollRectDirection _direction = ScrollRectDirection::Horizontal;
    float _spacing = 0;
    bool _gridMode = false;
    bool _loopMode = false;

    // Whichever of the two the mode calls for, added on first use.
    Ref<CellPool> _pool;
    Ref<QMScrollRect> _scrollRect;
    Ref<QMScrollGridRect> _scrollGridRect;
};

}  // namespace velvaro
