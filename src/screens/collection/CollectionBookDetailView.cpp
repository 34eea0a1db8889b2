/*
 * Fills the page of a child tab with its entries and shows how many are collected. A selection
 * looks up the list by book group and child tab, builds it from the data models if it is missing,
 * and passes it to the progress bar and the list view. Because lists are kept, something unlocked
 * later shows only after ClearData has emptied the cache.
 */
#include "screens/collection/CollectionBookDetailView.h"

#include <unordered_set>

#include "data/DataModal.h"
#include "engine/ui/Text.h"
#include "screens/collection/CollectionBookListView.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {

VELVARO_COMPONENT(CollectionBookDetailView);
void CollectionBookDetailView::Describe(ComponentSchema& s) {
    s.Field("listView", &CollectionBookDetailView::_listView)
        .Field("progressTextMesh", &CollectionBookDetailView::_progressTextMesh)
        .Field("progressBar", &CollectionBookDetailView::_progressBar);
}

// BookGroup has to be set before this call, as it is half of the key and decides how the child tab
// is read.
void CollectionBookDetailView::OnTabSelectionChanged(int clickedIndex) {
    // One lookup both finds and inserts. The reference stays valid while other tabs are added,
    // since a map does not move its elements.
    const auto [cached, isNew] = _dataLists.try_emplace({BookGroup, clickedIndex});
    if (isNew) cached->second = BuildList(clickedIndex);
    setProgressbar(cached->second);
    _listView->SetData(cached->second);
}

CollectionBookContents CollectionBookDetailView::BuildList(int childTab) const {
    switch (BookGroup) {
        case CollectionBookGroup::Cat: return GetCatDataList(static_cast<CollectionCatGroup>(childTab));
        // The index is checked: at throws for a tab without a clothes type.
        case CollectionBookGroup::Clothes: return GetClothesDataList(kClothesTypes.at(childTab));
        case CollectionBookGroup::Carte: return GetCarteDataList(static_cast<OrderMenuGroup>(childTab));
    }
    // Reached only by a value outside the enumeration, which gets an empty page.
    return {};
}

// Customers are listed one by one, employees one per coat, since several breeds may compare as
// equal.
CollectionBookContents CollectionBookDetailView::GetCatDataList(CollectionCatGroup catGroup) {
    const CatData& cats = DataModal::Instance().CatData();
    CollectionBookContents entries;
    if (catGroup == CollectionCatGroup::Customer) {
        for (const CustomerSOData& guest : DataModal::Instance().CustomerData().Customers()) {
            entries.push_back({.catGroup = catGroup,
                               .id = guest.Id,
                               .name = guest.Name,
                               .describe = guest.Description,
                               .bodyShape = guest.BodyShape,
                               .locked = !cats.UniqueCustomers().Contains(guest.Id)});
        }
        return entries;
    }
    std::unordered_set<const CatSOData*, CatSODataComparer, CatSODataComparer> coats;
    for (const CatSOData& breed : cats.CatSODataList()) {
        // The set compares by CatSODataComparer, not by address. The first breed of a coat
        // supplies the name and description, and later ones are skipped.
        if (!coats.insert(&breed).second) continue;
        // The group and catGroup left out here default to Cat and Employe, the first of their
        // enumerations.
        entries.push_back({.name = breed.Name,
                           .describe = breed.Description,
                           .bodyType = breed.BodyType,
                           .bodyShape = breed.BodyShape,
                           .locked = !cats.UniqueCatsBody().Contains(breed.BodyType)});
    }
    return entries;
}

CollectionBookContents CollectionBookDetailView::GetClothesDataList(ClothesType clothesType) {
    CollectionBookContents entries;
    for (const auto& [id, item] : DataModal::Instance().ClothesData().DataObjects(clothesType)) {
        // Level 0 means that the item is not owned yet, so it is listed but locked.
        entries.push_back({.group = CollectionBookGroup::Clothes,
                           .id = id,
                           .name = item->Name,
                           .describe = item->Description,
                           .locked = item->Level == 0});
    }
    return entries;
}

CollectionBookContents CollectionBookDetailView::GetCarteDataList(OrderMenuGroup carteGroup) {
    CollectionBookContents entries;
    for (const OrderMenuDetailData* recipe : DataModal::Instance().OrderMenuData().GetListBy(carteGroup)) {
        entries.push_back({.group = CollectionBookGroup::Carte,
                           .id = recipe->Id(),
                           .name = recipe->Name(),
                           .describe = recipe->Description(),
                           .locked = recipe->Locked()});
    }
    return entries;
}

// Counts the entries whose locked is false: 3 open ones out of 12 give 3/12 and a bar at 3 of 12.
void CollectionBookDetailView::setProgressbar(const CollectionBookContents& entries) {
    const auto collected = std::ranges::count(entries, false, &CollectionBookContent::locked);
    _progressTextMesh->SetText(fmt::format("{0}/{1}", collected, entries.size()));
    // The maximum goes first, so that the new value is not measured against the last tab's.
    _progressBar->maxValue = static_cast<float>(entries.size());
    _progressBar->SetValue(static_cast<float>(collected));
}

}  // namespace velvaro
