/*
 * Feeds the recipe list with the group of the chosen tab and keeps the red dots on the tabs
 * current, on each tab change and whenever the list raises EventRefreshRedDot.
 */
#include "screens/menu/OrderMenuView.h"

#include "data/DataModal.h"

namespace velvaro {

VELVARO_COMPONENT(OrderMenuView);
void OrderMenuView::Describe(ComponentSchema& s) {
    s.Field("tabBar", &OrderMenuView::_tabBar)
        .Field("listView", &OrderMenuView::_listView)
        .Field("orderFoodListView", &OrderMenuView::_orderFoodListView);
}

void OrderMenuView::OnStart() {
    _orderFoodListView->EventRefreshRedDot.Connect(this, &OrderMenuView::RefreshTabBarRedDot);
}

void OrderMenuView::OnTabSelectionChanged(int index) {
    const auto group = static_cast<OrderMenuGroup>(index);
    const auto [entry, isNew] =
        _orderMenuGroupDataList.try_emplace(group, DataModal::Instance().OrderMenuData().GetListBy(group));
    // False sorts before true, so unlocked recipes come first, and the stable sort keeps the order
    // within each half.
    if (isNew) std::ranges::stable_sort(entry->second, {}, &OrderMenuDetailData::Locked);
    _orderFoodListView->UpdateData(entry->second);
    RefreshTabBarRedDot();
}

void OrderMenuView::RefreshTabBarRedDot() {
    for (const OrderMenuGroup group : {OrderMenuGroup::Food, OrderMenuGroup::Drink}) {
        _tabBar->RedDotNotify(static_cast<int>(group), DataModal::Instance().OrderMenuData().IsNewResearchTip(group));
    }
}

}  // namespace velvaro
