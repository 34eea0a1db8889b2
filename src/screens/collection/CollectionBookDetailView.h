// The page of every child tab. A tab's entries are built from the models when it is first shown, and then kept.
#pragma once

#include <map>

#include "data/tables/ClothesTables.h"
#include "screens/collection/CollectionBookContent.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class CollectionBookListView;
class ProgressBar;
class Text;

class CollectionBookDetailView final : public TabView {
public:
    static void Describe(ComponentSchema& s);

    void OnTabSelectionChanged(int clickedIndex) override;

    static CollectionBookContents GetCatDataList(CollectionCatGroup catGroup);
    static CollectionBookContents GetClothesDataList(ClothesType clothesType);
    static CollectionBookContents GetCarteDataList(OrderMenuGroup carteGroup);
    void setProgressbar(const CollectionBookContents& entries);
    void ClearData() { _dataLists.clear(); }

    CollectionBookGroup BookGroup = CollectionBookGroup::Cat;

private:
    CollectionBookContents BuildList(int childTab) const;

    Ref<CollectionBookListView> _listView;
    Ref<Text> _progressTextMesh;
    Ref<ProgressBar> _progressBar;
    // By group and child tab.
    std::map<std::pair<CollectionBookGroup, int>, CollectionBookContents> _dataLists;
};

}  // namespace velvaro
