// What both forms of the menu's list do with the upgrade panel. Each says how a changed recipe is shown again.
#pragma once

#include "screens/menu/OrderMenuLayerUpgradeDialog.h"

namespace velvaro {

class RecipeList {
public:
    virtual ~RecipeList() = default;

    void OnCellClicked(OrderMenuDetailData& recipe);
    void UpgradeDialog_UpgradeBtn_Clicked();
    void UpgradeDialog_CloseBtn_Clicked();
    // False when it had the panel to close.
    bool OnBackBtnClicked();
    // Takes the new-recipe mark off, too.
    void RefreshItemSource(const OrderMenuDetailData& recipe);

    Signal<> EventRefreshRedDot;

protected:
    template <class Self>
    static void DescribeList(ComponentSchema& s) {
        s.Field<Self, Ref<OrderMenuLayerUpgradeDialog>>("upgradeDialog", &RecipeList::_upgradeDialog);
        s.Handler<Self, void>("UpgradeDialog_UpgradeBtn_Clicked",
                              Method<Self>(&RecipeList::UpgradeDialog_UpgradeBtn_Clicked));
        s.Handler<Self, void>("UpgradeDialog_CloseBtn_Clicked",
                              Method<Self>(&RecipeList::UpgradeDialog_CloseBtn_Clicked));
    }

private:
    template <class Self>
    using Method = void (Self::*)();

    virtual void ShowAgain() = 0;

    Ref<OrderMenuLayerUpgradeDialog> _upgradeDialog;
    OrderMenuDetailData* _currentData = nullptr;
};

}  // namespace velvaro
