/*
 * Turns a flat list of ordered dishes into the lines of a bill. SetData groups the dishes by id;
 * OnCellUpdate later joins a line's dish with its count, and the cell prints both.
 */
#include "widgets/dialogs/BillTextListView.h"

#include "data/menu/OrderMenuDetailData.h"

namespace velvaro {

VELVARO_COMPONENT(BillTextListCell);
void BillTextListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("nameTextMesh", &BillTextListCell::_nameTextMesh)
        .Field("numTextMesh", &BillTextListCell::_numTextMesh)
        .Field("priceTextMesh", &BillTextListCell::_priceTextMesh)
        .Field("costTextMesh", &BillTextListCell::_costTextMesh);
}

void BillTextListCell::Show(const OrderMenuDetailData& dish, int count) {
    _nameTextMesh->SetText(dish.Name());
    _numTextMesh->SetText(std::to_string(count));
    _priceTextMesh->SetText(std::to_string(dish.Price()));
    // The total of the line: 3 dishes at 60 give 180.
    _costTextMesh->SetText(std::to_string(dish.Price() * count));
}

VELVARO_COMPONENT(BillTextListView);

void BillTextListView::SetData(std::span<const OrderMenuDetailData* const> list) {
    _orderMenuDataList.clear();
    _numList.clear();
    for (const OrderMenuDetailData* dish : list) {
        // Only the first dish with an id adds a line, so A, B, A gives A with 2, then B with 1.
        // The pointer is kept, so the dish must outlive the list's use of it.
        if (++_numList[dish->Id()] == 1) _orderMenuDataList.push_back(dish);
    }
    SetCellsCount(Count(_orderMenuDataList));
}

void BillTextListView::OnCellUpdate(ScrollRectCell& cell) {
    const OrderMenuDetailData& dish = *_orderMenuDataList.at(cell.Index());
    // The cast throws if the cell is of another type.
    dynamic_cast<BillTextListCell&>(cell).Show(dish, _numList.at(dish.Id()));
}

}  // namespace velvaro
