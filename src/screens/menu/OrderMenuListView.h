// The older form of the menu's list, on the cell pool. The screen holds one and gives it no recipes.
#pragma once

#include "screens/menu/RecipeList.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class OrderMenuListView : public QMListView, public RecipeList {
public:
    static void Describe(ComponentSchema& s);

    void UpdateData(std::vector<OrderMenuDetailData*> recipes);
    void OnCellClicked(int index);

private:
    void OnCellUpdate(ScrollRectCell& cell) override;
    void ShowAgain() override;

    std::vector<OrderMenuDetailData*> _orderMenuDataList;
    int _currentCellIndex = -1;
};

}  // namespace velvaro
