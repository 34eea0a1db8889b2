/*
 * Lays out the cats first and the extra cells behind them in one run of indices.
 */
#include "screens/common/EmployeeListView.h"

#include "screens/common/EmployeeListCell.h"

namespace velvaro {

VELVARO_COMPONENT(EmployeeListView);

void EmployeeListView::SetData(std::vector<Cat*> cats, int extraSlots) {
    _cats = std::move(cats);
    SetCellsCount(Count(_cats) + extraSlots);
}

void EmployeeListView::OnCellUpdate(ScrollRectCell& cell) {
    auto& view = cell.GetNode().Require<EmployeeListCell>();
    // The same split as in Employee::CellBtn_Clicked; the two must agree, or a click would hit
    // something other than what is shown.
    const int extraIndex = cell.Index() - Count(_cats);
    extraIndex < 0 ? view.ShowCat(*_cats[cell.Index()]) : view.ShowExtra(extraIndex);
}

}  // namespace velvaro
