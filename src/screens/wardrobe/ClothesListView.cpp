/*
 * Shows the items of one type as tiles and lets the current cat put them on, take them off or swap
 * them with another cat. A tap runs from the tile to OpenItem and its dialog, whose callback leads
 * to ToggleWearing. Dress changes the cat and the shared map together, and the tiles are then
 * refreshed from the map.
 */
#include "screens/wardrobe/ClothesListView.h"

#include "data/DataModal.h"
#include "screens/wardrobe/ClothesInfoDialog.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesListView);
void ClothesListView::Describe(ComponentSchema& s) {
    QMListView::Describe(s);
    s.Field("dialog", &ClothesListView::_dialog);
}

// Keeps only pointers to the items, the map and the cat, so all of them must outlive their use
// here.
void ClothesListView::SetData(ClothesType type, std::vector<const AccessoryBase*> items, EquippedCats& equippedCats,
                              Cat& cat) {
    _type = type;
    _clothesAccessories = std::move(items);
    _equippedCats = &equippedCats;
    _cat = &cat;
    SetCellsCount(Count(_clothesAccessories));
}

void ClothesListView::OnCellUpdate(ScrollRectCell& cell) {
    auto& tile = cell.GetNode().Require<ClothesListCell>();
    tile.SetParam(*_clothesAccessories.at(tile.Index()), *_equippedCats, *_cat);
    // The index is read at the tap, so a tile reused for another item opens that one.
    tile.EventCellFrameClicked = [this](ClothesListCell& tapped) { OpenItem(*_clothesAccessories.at(tapped.Index())); };
}

void ClothesListView::OpenItem(const AccessoryBase& item) {
    const auto worn = _equippedCats->find(item.Id);
    const int wearer = worn == _equippedCats->end() ? -1 : worn->second;
    _dialog->ShowDialog(
        item, [this, &item] { ToggleWearing(item); }, [this] { RefreshCells(); }, wearer == _cat->Serial(), wearer);
}

void ClothesListView::ToggleWearing(const AccessoryBase& item) {
    const auto worn = _equippedCats->find(item.Id);
    if (worn == _equippedCats->end()) {
        Dress(*_cat, &item);
        DidGuideMission(GuideMissionActionType::DressUp);
    } else if (worn->second == _cat->Serial()) {
        Dress(*_cat, nullptr);
    } else {
        // Say cat 3 wears A and cat 7 wears B. First 7 takes A, or nothing if 3 wears none, and
        // B's entry is erased; then 3 takes B. In the other order A would be lost, since Worn
        // would already return B.
        Dress(*DataModal::Instance().CatData().GetCat(worn->second), _cat->Worn(_type));
        Dress(*_cat, &item);
    }
    RefreshCells();
}

void ClothesListView::Dress(Cat& cat, const AccessoryBase* item) {
    // In a swap the old item has gone to the other cat already.
    if (const AccessoryBase* old = cat.Worn(_type); old && (*_equippedCats)[old->Id] == cat.Serial()) {
        _equippedCats->erase(old->Id);
    }
    if (item) (*_equippedCats)[item->Id] = cat.Serial();
    cat.Equip(_type, item);
}

}  // namespace velvaro
