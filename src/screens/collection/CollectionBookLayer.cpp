/*
 * Turns a click on a top tab of the collection book into the group that the rest of the page
 * shows. The clicked index becomes the group, the detail view takes it, and the row of child tabs
 * is then rebuilt for it.
 */
#include "screens/collection/CollectionBookLayer.h"

#include "screens/collection/CollectionBookDetailView.h"
#include "screens/wardrobe/ClothesTypeExtensions.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {
namespace {

using enum CollectionBookGroup;
using CollectionBookGroupExtensions::GetChineseName;

std::vector<std::string> ChildTabsOf(CollectionBookGroup group) {
    if (group == Cat)
        return {GetChineseName(CollectionCatGroup::Employe), GetChineseName(CollectionCatGroup::Customer)};
    if (group == Carte) return {GetChineseName(OrderMenuGroup::Food), GetChineseName(OrderMenuGroup::Drink)};
    // What is neither Cat nor Carte gets one tab per clothes type, in the order of kClothesTypes.
    std::vector<std::string> tabs;
    for (const ClothesType type : kClothesTypes) tabs.emplace_back(ClothesTypeExtensions::GetChineseName(type));
    return tabs;
}

}  // namespace

VELVARO_COMPONENT(CollectionBookLayer);
void CollectionBookLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Handler("OnBackBtnClicked", &CollectionBookLayer::OnBackBtnClicked);
}

VELVARO_COMPONENT(CollectionBookView);
void CollectionBookView::Describe(ComponentSchema& s) {
    s.Field("tabBar", &CollectionBookView::_tabBar)
        .Field("childTabBar", &CollectionBookView::_childTabBar)
        .Field("collectionBookDetailView", &CollectionBookView::_collectionBookDetailView);
}

void CollectionBookView::OnCreate() {
    // The labels must follow the values of CollectionBookGroup, because OnTabSelectionChanged
    // casts the index straight back to a group.
    _tabBar->AddTabItem({GetChineseName(Cat), GetChineseName(Clothes), GetChineseName(Carte)}, GetNode());
}

void CollectionBookView::OnTabSelectionChanged(int clickedIndex) {
    const auto group = static_cast<CollectionBookGroup>(clickedIndex);
    // Set before the child tabs change, so that the detail view already holds the new group when
    // they are replaced.
    _collectionBookDetailView->BookGroup = group;
    _childTabBar->ReplaceTabItem(ChildTabsOf(group), _collectionBookDetailView->GetNode());
}

}  // namespace velvaro
