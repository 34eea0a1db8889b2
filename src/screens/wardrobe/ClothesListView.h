// The grid of one kind of clothes. It opens an item's panel, and puts the item on or takes it off.
#pragma once

#include "data/tables/ClothesTables.h"
#include "screens/wardrobe/ClothesListCell.h"
#include "widgets/lists/QMListView.h"

namespace velvaro {

class ClothesInfoDialog;

class ClothesListView : public QMListView {
public:
    static void Describe(ComponentSchema& s);

    // The map is the caller's, and is kept in step with what the cats wear.
    void SetData(ClothesType type, std::vector<const AccessoryBase*> items, EquippedCats& equippedCats, Cat& cat);

private:
    void OnEnable() override { RefreshCells(); }
    void OnCellUpdate(ScrollRectCell& cell) override;
    void OpenItem(const AccessoryBase& item);
    void ToggleWearing(const AccessoryBase& item);
    void Dress(Cat& cat, const AccessoryBase* item);

    Ref<ClothesInfoDialog> _dialog;

    ClothesType _type{};
    std::vector<const AccessoryBase*> _clothesAccessories;
    EquippedCats* _equippedCats = nullptr;
    Cat* _cat = nullptr;
};

}  // namespace velvaro
