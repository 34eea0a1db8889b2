/*
 * Joins the tab bar, the clothes list and the cat being dressed. OnCreate names the tabs and
 * gathers who wears what; a change of tab then picks the type, and RefreshView hands its items to
 * the list. The map of wearers belongs to this page but is updated by the list, so it must live as
 * long as the list uses it.
 */
#include "screens/wardrobe/ClothesView.h"

#include "data/DataModal.h"
#include "engine/core/Build.h"
#include "screens/wardrobe/ClothesTypeExtensions.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesView);
void ClothesView::Describe(ComponentSchema& s) {
    s.Field("tabBar", &ClothesView::_tabBar)
        .Field("listView", &ClothesView::_listView)
        .Field("debugControls", &ClothesView::_debugControls)
        .Handler("DebugUse_OnAddAllClothesFragments10", &ClothesView::DebugUse_OnAddAllClothesFragments10)
        .Handler("DelAllClothesFragments", &ClothesView::DelAllClothesFragments);
}

void ClothesView::OnCreate() {
    std::vector<std::string> names;
    // Tab i stands for kClothesTypes[i]; OnTabSelectionChanged and the red dots rely on this
    // order.
    for (const ClothesType type : kClothesTypes) names.push_back(ClothesTypeExtensions::GetChineseName(type));
    _tabBar->AddTabItem(names, GetNode());

    for (const Cat* cat : DataModal::Instance().CatData().Cats()) {
        // Read once here, as later changes come through the list. If two cats held the same item,
        // the later one would win.
        for (const auto& [type, item] : cat->Clothes()) _equippedCats[item->Id] = cat->Serial();
    }
    _debugControls->SetActive(Build::HasDebugControls());
}

// Only stores the cat: the list keeps the former one until RefreshView runs.
void ClothesView::SetCat(Cat& cat) {
    _cat = &cat;
}

void ClothesView::OnTabSelectionChanged(int clickedIndex) {
    _type = kClothesTypes.at(clickedIndex);
    RefreshView();
    RefreshTabBarRedDot();
}

void ClothesView::RefreshView() {
    // The tab and the cat may arrive in either order, and the list needs both.
    if (!_type || !_cat) return;
    std::vector<const AccessoryBase*> items;
    for (const auto& [id, item] : DataModal::Instance().ClothesData().DataObjects(*_type)) items.push_back(item);
    _listView->SetData(*_type, std::move(items), _equippedCats, *_cat);
}

void ClothesView::RefreshTabBarRedDot() {
    for (int i = 0; i < Count(kClothesTypes); ++i) {
        _tabBar->RedDotNotify(i, DataModal::Instance().ClothesData().IsUpgradeTip(kClothesTypes[i]));
    }
}

void ClothesView::DebugUse_OnAddAllClothesFragments10() {
    DataModal::Instance().ClothesData().AddAllClothesFragments10();
    _tabBar->Select(0);
}

void ClothesView::DelAllClothesFragments() {
    DataModal::Instance().ClothesData().DelAllClothesFragments();
    _tabBar->Select(0);
}

}  // namespace velvaro
