/*
 * Holds the cats on offer and gives each cell the one at its index.
 */
#include "screens/divination/CatDivinationListView.h"

#include "screens/divination/CatDivinationListCell.h"

namespace velvaro {

VELVARO_COMPONENT(CatDivinationListView);

void CatDivinationListView::SetData(std::vector<Cat*> cats) {
    // Stored before the count is set, because cell updates read from this list.
    _cats = std::move(cats);
    SetCellsCount(Count(_cats));
}

void CatDivinationListView::OnCellUpdate(ScrollRectCell& cell) {
    cell.GetNode().Require<CatDivinationListCell>().ShowCat(*_cats.at(cell.Index()));
}

}  // namespace velvaro
