// The collection book, and the page of its top tabs, which gives each group its own row of child tabs.
#pragma once

#include "widgets/stack/PushLayer.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class CollectionBookDetailView;
class TabBar;

class CollectionBookLayer final : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    void OnBackBtnClicked() { OnKeyBackPressed(); }
};

class CollectionBookView final : public TabView {
public:
    static void Describe(ComponentSchema& s);

    void OnTabSelectionChanged(int clickedIndex) override;

private:
    void OnCreate() override;

    Ref<TabBar> _tabBar;
    Ref<TabBar> _childTabBar;
    Ref<CollectionBookDetailView> _collectionBookDetailView;
};

}  // namespace velvaro
