/*
 * Shows recipes in recycled cells and passes a tapped recipe through the shared context to
 * RecipeList, which opens the upgrade panel. Moving to an index also selects it.
 */
#include "screens/menu/OrderFoodListView.h"

#include "engine/ui/Button.h"
#include "screens/menu/RecipeCard.h"

namespace velvaro {
namespace {

float Fraction(OrderFoodListView::Alignment alignment) {
    // Upper, Middle and Lower are 0, 1 and 2, giving 0, 0.5 and 1; the order of the enumerators
    // matters.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

class OrderFoodCell : public OrderFoodListView::Cell {
    RecipeCard& Card() const { return GetNode().Require<RecipeCard>(); }
    void Initialize() override {
        // The recipe is read at the click, since a recycled cell may have changed recipes since it
        // was set up.
        GetNode().Require<Button>().OnClick.Connect(this, [this] { Context().OnCellClicked(*Card().DetailData()); });
    }
    void UpdateContent(OrderMenuDetailData* const& item) override { Card().SetParam(*item); }
};

VELVARO_COMPONENT(OrderFoodCell);

VELVARO_COMPONENT(OrderFoodListView);
void OrderFoodListView::Describe(ComponentSchema& s) {
    RecyclingViewBase::Describe(s);
    DescribeList<OrderFoodListView>(s);
}

void OrderFoodListView::UpdateData(std::vector<OrderMenuDetailData*> recipes) {
    Context().OnCellClicked = [this](OrderMenuDetailData& recipe) { OnCellClicked(recipe); };
    UpdateContents(std::move(recipes));
    JumpTo(0, Alignment::Middle);
}

Task<> OrderFoodListView::ScrollTo(int index, float duration, Alignment alignment) {
    UpdateSelection(index);
    return RecyclingViewBase::ScrollTo(index, duration, Fraction(alignment));
}

void OrderFoodListView::JumpTo(int index, Alignment alignment) {
    UpdateSelection(index);
    RecyclingViewBase::JumpTo(index, Fraction(alignment));
}

void OrderFoodListView::UpdateSelection(int index) {
    // Refreshes only on a change: from -1 to 0 redraws, from 0 to 0 does not.
    if (std::exchange(Context().SelectedIndex, index) != index) Refresh();
}

}  // namespace velvaro
