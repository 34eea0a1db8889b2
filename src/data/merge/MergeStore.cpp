#include "data/merge/MergeStore.h"

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro::MergeStore {
namespace {

constexpr std::array<std::string_view, MAX_ITEM_KIND> kMaterialNames{"FRUIT", "TEA", "CEREAL"};
constexpr int kHighestDroppedLevel = 3;

struct Events {
    Signal<> materialsChanged;
};

int RandomKind() {
    return Random::Range(1, MAX_ITEM_KIND + 1);
}

void SaveMaterialAndTriggerRedDot(const Materials& materials) {
    SavedPrefsEx::SetString(KEY_MATERIALS, Join(materials, ";"));
    StoredSettings::Save();
    RedDotEventSender::Trigger(RedDotType::Research, IsEnoughResearchMaterials());
    OnMaterialsChanged().Raise();
}

}  // namespace

Signal<>& OnMaterialsChanged() {
    return ForTheRun<Events>().materialsChanged;
}

Materials GetMaterials() {
    Materials materials;
    std::ranges::copy(Stored::ReadNumbers(KEY_MATERIALS, ';', MAX_ITEM_KIND), materials.begin());
    return materials;
}

int GetMaterialId(std::string_view materialString) {
    const auto found = std::ranges::find(kMaterialNames, materialString);
    return found == kMaterialNames.end() ? -1 : static_cast<int>(found - kMaterialNames.begin()) + 1;
}

void AddMaterial(int materialId, int number) {
    if (materialId < 1 || materialId > MAX_ITEM_KIND) return Log::Error("materialId must be 1~{}", MAX_ITEM_KIND);
    Materials materials = GetMaterials();
    int& count = materials[materialId - 1];
    count = std::max(0, SaturatingAdd(count, number));
    SaveMaterialAndTriggerRedDot(materials);
}

int AddMaterial(std::string_view materialString, int number) {
    const int materialId = GetMaterialId(materialString);
    if (materialId < 0) {
        Log::Error("cant match material: {}", materialString);
    } else {
        AddMaterial(materialId, number);
    }
    return materialId;
}

void AddMaterailSet(int number) {
    Materials materials = GetMaterials();
    for (int& count : materials) count = SaturatingAdd(count, number);
    SaveMaterialAndTriggerRedDot(materials);
}

int AddLeastMaterial(int value) {
    Materials materials = GetMaterials();
    std::vector<int> scarcest;
    for (int i = 0; i < MAX_ITEM_KIND; ++i) {
        if (materials[i] == std::ranges::min(materials)) scarcest.push_back(i);
    }
    const int index = Random::Pick(scarcest);
    materials[index] = SaturatingAdd(materials[index], value);
    SaveMaterialAndTriggerRedDot(materials);
    return index + 1;
}

bool IsEnoughResearchMaterials() {
    return std::ranges::min(GetMaterials()) > 0;
}

OrderMenuDetailData* ResearchFood() {
    if (!IsEnoughResearchMaterials()) return nullptr;
    AddMaterailSet(-1);
    return &DataModal::Instance().OrderMenuData().Research(true);
}

Fragment GetRandomFragmentInfo() {
    return {RandomKind(), Random::Range(1, kHighestDroppedLevel + 1)};
}

bool AddFragment(int fragmentId, int level) {
    Log::Info("[倉庫] AddFragment, fragmentId: {}, level: {}", fragmentId, level);
    auto queue = Stored::ReadList(KEY_NEW, ',');
    auto cells = Stored::ReadList(KEY_FRAGMENTS, ',');
    cells.resize(ROW_COUNT * COLUMN_COUNT, std::string(EMPTY_ITEM_STRING));
    if (std::ranges::count(cells, EMPTY_ITEM_STRING) <= Count(queue)) return false;

    queue.push_back(fmt::format("{}{}", fragmentId, level));
    SavedPrefsEx::SetString(KEY_NEW, Join(queue, ","));
    StoredSettings::Save();
    return true;
}

bool AddRandomFragment(int& fragmentId, int level) {
    fragmentId = RandomKind();
    return AddFragment(fragmentId, level);
}

void DeleteAllSave() {
    for (const std::string_view key : {KEY_NEW, KEY_FRAGMENTS, KEY_MATERIALS, KEY_FULL_TIME})
        StoredSettings::DeleteKey(key);
    StoredSettings::Save();
}

}  // namespace velvaro::MergeStore
