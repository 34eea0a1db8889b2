/*
 * Holds the clothes items and keeps each one's level and fragments in the stored settings, under
 * one key per item, with the number of bought cat places under another. The constructor copies the
 * rows of five tables into items it owns, lists each by type and in one common list, and reads its
 * stored state. From then on Collect and TryLevelUpgrade change the item in memory and write it
 * back through Save. Fragments needed and skill values are not stored but come from the level
 * table.
 */
#include "data/clothes/ClothesData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr int kOutOfReach = std::numeric_limits<int>::max();
constexpr std::string_view kExpansions = "DRESS_UP";

std::string GetStoragePath(std::string_view name) {
    return fmt::format("CL_{}", name);
}

}  // namespace

// The upper bound is the number of rows, which stands for every place bought. The rows are
// declared before the index, so they are loaded by the time they are counted here.
ClothesData::ClothesData() : _expansionIndex(Stored::ReadInt(GetStoragePath(kExpansions), 0, 0, Count(_expansions))) {
    AddCatalogue(ClothesType::Head, ResourcesLoadSO<HeadSO>().Head);
    AddCatalogue(ClothesType::Clothing, ResourcesLoadSO<ClothesSO>().Clothes);
    AddCatalogue(ClothesType::Face, ResourcesLoadSO<FaceSO>().Faces);
    AddCatalogue(ClothesType::Back, ResourcesLoadSO<BackSO>().Backs);
    AddCatalogue(ClothesType::Accessory, ResourcesLoadSO<AccessorySO>().Accessories);
}

template <class Row>
void ClothesData::AddCatalogue(ClothesType type, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // Both lists hold plain pointers, which stay good while _items grows because each item has
        // its own allocation. Ids must differ across all types, since the common list and the
        // storage key use the id alone.
        AccessoryBase& item = *_items.emplace_back(std::make_unique<Row>(row));
        _catalogues[static_cast<size_t>(type)][item.Id] = _collectionProgress[item.Id] = &item;
        LoadState(item);
    }
}

// "level,fragments", as the game writes it; each part that cannot be read is 0.
void ClothesData::LoadState(AccessoryBase& item) const {
    const std::string key = GetStoragePath(item.Id);
    const auto& steps = GetClothingLevelDetail(item.SkillID);
    int level = 0, fragments = 0;
    // The answer tells whether the text is sound, while level and fragments are filled in either
    // way. "3,25" gives 3 and 25; "-1,5" gives 0 and 5 but counts as unsound, because the clamped
    // level no longer matches.
    Stored::Checked(key, [&] {
        const auto parts = Split(StoredSettings::GetString(key, "0,0"), ',');
        const auto stored = [&](size_t at) { return at < parts.size() ? ParseInt(parts[at]) : std::nullopt; };
        level = std::max(stored(0).value_or(0), 0);
        fragments = std::max(stored(1).value_or(0), 0);
        return parts.size() == 2 && stored(0) == level && stored(1) == fragments && level < Count(steps);
    });
    item.Level = level;
    // These values remain when the level lies beyond the table: a need of the largest int and a
    // skill worth 0.
    item.Progress = {fragments, kOutOfReach};
    item.Skill = {item.SkillID, 0};
    if (item.Level >= Count(steps))
        return Log::Error("裝扮等級超過最大等級, 裝扮:{}, 等級:{}, 最大等級:{}", item.Id, item.Level, steps.size());
    item.Progress[1] = steps[item.Level].UpgradeCost;
    item.Skill.Value = steps[item.Level].SkillValue;
}

AccessoryBase& ClothesData::Item(const std::string& clothesID) const {
    const auto found = _collectionProgress.find(clothesID);
    if (found == _collectionProgress.end())
        throw ContentError(fmt::format("There is no clothes item \"{}\"", clothesID));
    return *found->second;
}

const std::vector<ClothingLevelDetail>& ClothesData::GetClothingLevelDetail(std::string_view skillID) const {
    const ClothingLevel* row = FindRow(_levels, &ClothingLevel::SkillID, skillID);
    if (!row) throw ContentError(fmt::format("ClothingLevelSO has no row \"{}\"", skillID));
    return row->Details;
}

CollectedFragments ClothesData::Collect(const std::string& clothesID, int addNum) {
    if (addNum < 0) addNum = Random::Range(8, 12);
    auto& [gathered, needed] = Item(clothesID).Progress;
    // The names are bound by reference, so this writes to the item itself, and Save must come
    // after it to store the new number.
    const int before = std::exchange(gathered, SaturatingAdd(gathered, addNum));
    Save(clothesID);
    return {before, addNum, gathered, needed};
}

bool ClothesData::TryLevelUpgrade(const std::string& clothesID) {
    AccessoryBase& item = Item(clothesID);
    if (!IsUpgradeTip(item)) return false;
    const auto& steps = GetClothingLevelDetail(item.SkillID);
    // The last row has no successor: with 5 rows, level 4 is the top, even when the fragments
    // would cover its cost.
    if (item.Level >= Count(steps) - 1) {
        Log::Error("超過升級表最高等級");
        return false;
    }

    const ClothingLevelDetail& step = steps[++item.Level];
    // The cost of the old level is taken off before the new one replaces it, and the surplus
    // stays. With 25 fragments of 20 and a next cost of 40, the item ends at 5 of 40.
    item.Progress = {item.Progress[0] - item.Progress[1], step.UpgradeCost};
    Save(clothesID);
    // Set before the refresh, since the buff summary reads the value through a pointer to this
    // skill.
    item.Skill.Value = step.SkillValue;
    DataModal::Instance().BuffManager().RefreshBuff(this);
    // Going from level 0 to 1 does not count for the mission; 1 to 2 does.
    if (item.Level > 1) DidGuideMission(GuideMissionActionType::UpgradeDressUp);
    return true;
}

void ClothesData::Save(const std::string& clothesID) const {
    const AccessoryBase& item = Item(clothesID);
    SavedPrefsEx::SetString(GetStoragePath(clothesID), fmt::format("{},{}", item.Level, item.Progress[0]));
}

bool ClothesData::IsUpgradeTip(ClothesType type) const {
    return std::ranges::any_of(DataObjects(type), [](const auto& entry) { return IsUpgradeTip(*entry.second); });
}

bool ClothesData::IsUpgradeTip() const {
    return std::ranges::any_of(kClothesTypes, [this](ClothesType type) { return IsUpgradeTip(type); });
}

bool ClothesData::CanExpansionCatField() const {
    // The index is both the number of places bought and the row of the next one: with 3 rows, 0 to
    // 2 can still buy and 3 cannot.
    return _expansionIndex < Count(_expansions);
}

int ClothesData::GetExpansionCost() const {
    return CanExpansionCatField() ? _expansions[_expansionIndex].Cost : kOutOfReach;
}

bool ClothesData::TryExpansionCatField() {
    if (!CanExpansionCatField() || !DataModal::Instance().ProfileData().CheckMoneyEnough(GetExpansionCost()))
        return false;
    SavedPrefsEx::SetInt(GetStoragePath(kExpansions), ++_expansionIndex);
    return true;
}

void ClothesData::RefreshSkillBuff() {
    std::vector<ISkills> skills;
    for (const auto& [id, item] : _collectionProgress) skills.emplace_back(&item->Skill, 1);
    SummarizeSkillBuff(skills);
}

void ClothesData::AddAllClothesFragments10() {
    for (const auto& [id, item] : _collectionProgress) Collect(id, 10);
}

void ClothesData::DelAllClothesFragments() {
    for (const auto& [id, item] : _collectionProgress) item->Progress[0] = 0;
    Editor_Save();
}

std::string ClothesData::GetAllClothes() {
    // Each item rises by one level at most per call, and those short of fragments stay as they
    // are.
    for (const auto& [id, item] : _collectionProgress) TryLevelUpgrade(id);
    return "全部裝備解鎖完成";
}

void ClothesData::Editor_Save() const {
    for (const auto& [id, item] : _collectionProgress) Save(id);
}

}  // namespace velvaro
