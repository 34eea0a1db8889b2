// The page of the menu's two tabs, food and drink.
#pragma once

#include "data/menu/OrderMenuData.h"
#include "screens/menu/OrderFoodListView.h"
#include "screens/menu/OrderMenuListView.h"
#include "widgets/tabs/TabBar.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class OrderMenuView : public TabView {
public:
    static void Describe(ComponentSchema& s);

    void OnTabSelectionChanged(int index) override;

private:
    void OnStart() override;
    void RefreshTabBarRedDot();

    Ref<TabBar> _tabBar;
    Ref<OrderMenuListView> _listView;
    Ref<OrderFoodListView> _orderFoodListView;
    // Sorted when first shown, so that nothing moves while the screen is open.
    std::map<OrderMenuGroup, OrderMenuData::Recipes> _orderMenuGroupDataList;
};

}  // namespace velvaro
