// The menu's list of recipes.
#pragma once

#include "engine/ui/RecyclingScrollView.h"
#include "screens/menu/RecipeList.h"

namespace velvaro {

struct OrderFoodCellContext {
    int SelectedIndex = -1;
    std::function<void(OrderMenuDetailData&)> OnCellClicked;
};

class OrderFoodListView : public RecyclingScrollView<OrderMenuDetailData*, OrderFoodCellContext>, public RecipeList {
public:
    enum class Alignment { Upper, Middle, Lower };

    static void Describe(ComponentSchema& s);

    // Shows the list from its start.
    void UpdateData(std::vector<OrderMenuDetailData*> recipes);
    // Both select the recipe as well.
    Task<> ScrollTo(int index, float duration, Alignment alignment);
    void JumpTo(int index, Alignment alignment);

private:
    void UpdateSelection(int index);
    void ShowAgain() override { Refresh(); }
};

}  // namespace velvaro
