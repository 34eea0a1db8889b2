// The clothes collection: each item's level and fragments, and the wardrobe's extra cat places. Every item's skill
// counts, worn or not.
#pragma once

#include "data/buffs/BuffData.h"
#include "data/common/OrderedMap.h"
#include "data/tables/ClothesTables.h"
#include "engine/core/Signal.h"

namespace velvaro {

struct CollectedFragments {
    int before = 0;
    int added = 0;
    int after = 0;
    int needed = 0;
};

class ClothesData : public BuffData {
public:
    // By id, in table order.
    using Catalogue = OrderedMap<AccessoryBase*>;

    ClothesData();

    const Catalogue& DataObjects(ClothesType type) const { return _catalogues.at(static_cast<size_t>(type)); }
    // The items of all five catalogues.
    const Catalogue& CollectionProgress() const { return _collectionProgress; }
    const Skill& GetSkill(const std::string& clothesID) const { return Item(clothesID).Skill; }
    const std::vector<ClothingLevelDetail>& GetClothingLevelDetail(std::string_view skillID) const;

    // A negative number adds 8 to 11. The level does not follow by itself.
    CollectedFragments Collect(const std::string& clothesID, int addNum = -1);
    bool TryLevelUpgrade(const std::string& clothesID);
    void Save(const std::string& clothesID) const;

    // Whether the item, some item of the type, or any item has the fragments for its next level.
    static bool IsUpgradeTip(const AccessoryBase& item) { return item.Progress[0] >= item.Progress[1]; }
    bool IsUpgradeTip(ClothesType type) const;
    bool IsUpgradeTip() const;
    // The wardrobe's button has no red dot; the hints are inside the wardrobe.
    void RedDotNotify() const {}

    bool CanExpansionCatField() const;
    // The largest int when every place has been bought.
    int GetExpansionCost() const;
    // Records the purchase when the balance allows it. The caller takes the coins and adds the cat.
    bool TryExpansionCatField();

    void RefreshSkillBuff() override;

    // For the debug controls, whose caller shows GetAllClothes' answer as a toast.
    void AddAllClothesFragments10();
    void DelAllClothesFragments();
    [[nodiscard]] std::string GetAllClothes();
    void Editor_Save() const;

private:
    template <class Row>
    void AddCatalogue(ClothesType type, const std::vector<Row>& rows);
    void LoadState(AccessoryBase& item) const;
    AccessoryBase& Item(const std::string& clothesID) const;

    std::vector<std::unique_ptr<AccessoryBase>> _items;
    std::array<Catalogue, kClothesTypes.size()> _catalogues;
    Catalogue _collectionProgress;
    std::vector<ClothingLevel> _levels = ResourcesLoadSO<ClothingLevelSO>().Levels;
    std::vector<DressUp> _expansions = ResourcesLoadSO<DressUpSO>().Expansion;
    int _expansionIndex;
};

}  // namespace velvaro
