// The page that the wardrobe's five tabs share: the clothes of one kind, for the cat being dressed.
#pragma once

#include "screens/wardrobe/ClothesListView.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class TabBar;

class ClothesView : public TabView {
public:
    static void Describe(ComponentSchema& s);

    Cat& GetCat() const { return *_cat; }
    void SetCat(Cat& cat);
    ClothesListView& ListView() const { return *_listView; }

    void OnTabSelectionChanged(int clickedIndex) override;
    // Shows the current tab again; nothing until there is a tab and a cat.
    void RefreshView();
    void RefreshTabBarRedDot();

    void DebugUse_OnAddAllClothesFragments10();
    void DelAllClothesFragments();

private:
    void OnCreate() override;

    Ref<TabBar> _tabBar;
    Ref<ClothesListView> _listView;
    Ref<Node> _debugControls;

    Ref<Cat> _cat;
    std::optional<ClothesType> _type;
    EquippedCats _equippedCats;
};

}  // namespace velvaro
