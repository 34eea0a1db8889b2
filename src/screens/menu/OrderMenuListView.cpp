/*
 * Shows recipes through pooled cells that know only their index; the list turns the index into a
 * recipe for drawing and for the upgrade panel.
 */
#include "screens/menu/OrderMenuListView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "screens/menu/RecipeCard.h"

namespace velvaro {

class OrderMenuListCell : public ScrollRectCell {
    void OnCreate() override {
        // The index is read at the click, because a pooled cell can be given another one.
        GetNode().Require<Button>().OnClick.Connect(
            this, [this] { GetNode().GetInParent<OrderMenuListView>()->OnCellClicked(Index()); });
    }
};

VELVARO_COMPONENT(OrderMenuListCell);

VELVARO_COMPONENT(OrderMenuListView);
void OrderMenuListView::Describe(ComponentSchema& s) {
    QMListView::Describe(s);
    DescribeList<OrderMenuListView>(s);
}

void OrderMenuListView::UpdateData(std::vector<OrderMenuDetailData*> recipes) {
    _orderMenuDataList = std::move(recipes);
    SetCellsCount(Count(_orderMenuDataList));
}

void OrderMenuListView::OnCellClicked(int index) {
    // Kept so that ShowAgain can redraw just this cell.
    _currentCellIndex = index;
    RecipeList::OnCellClicked(*_orderMenuDataList.at(index));
}

void OrderMenuListView::OnCellUpdate(ScrollRectCell& cell) {
    cell.GetNode().Require<RecipeCard>().SetParam(*_orderMenuDataList.at(cell.Index()));
}

void OrderMenuListView::ShowAgain() {
    // The cell can be null, for which a warning is logged and nothing is redrawn.
    ScrollRectCell* cell = CellAt(_currentCellIndex);
    cell ? OnCellUpdate(*cell) : Log::Warning("找不到剛剛選取的那個cell");
}

}  // namespace velvaro
