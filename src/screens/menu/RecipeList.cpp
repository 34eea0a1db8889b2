/*
 * Ties the selected recipe to the upgrade panel: a tap opens it, and buying or closing redraws the
 * recipe through ShowAgain.
 */
#include "screens/menu/RecipeList.h"

#include "data/DataModal.h"

namespace velvaro {

void RecipeList::OnCellClicked(OrderMenuDetailData& recipe) {
    _currentData = &recipe;
    _upgradeDialog->ShowOrderMenuUpgrade(recipe, 0);
}

void RecipeList::UpgradeDialog_UpgradeBtn_Clicked() {
    if (_upgradeDialog->TryUpgrade(*_currentData)) RefreshItemSource(*_currentData);
}

void RecipeList::UpgradeDialog_CloseBtn_Clicked() {
    // The panel only hides, and _currentData stays set for the refresh.
    _upgradeDialog->GetNode().SetActive(false);
    RefreshItemSource(*_currentData);
    EventRefreshRedDot.Raise();
}

bool RecipeList::OnBackBtnClicked() {
    // True lets the screen itself go back.
    if (!_upgradeDialog->GetNode().ActiveSelf()) return true;
    UpgradeDialog_CloseBtn_Clicked();
    return false;
}

void RecipeList::RefreshItemSource(const OrderMenuDetailData& recipe) {
    DataModal::Instance().OrderMenuData().ReadNewRecipe(recipe.Id());
    ShowAgain();
}

}  // namespace velvaro
