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
constexpr int kCellCount = ROW_COUNT * COLUMN_COUNT;
constexpr std::string_view kNoMaterials = "0;0;0;0;0";

bool IsMergeItem(std::string_view entry) {
    const auto number = entry.size() == 2 ? ParseInt(entry) : std::nullopt;
    return number && *number / 10 >= 1 && *number / 10 <= MAX_ITEM_KIND && *number % 10 >= 1 &&
           *number % 10 < MAX_ITEM_LEVEL;
}

// A cell as the board saves it: empty, a merge item, a coin or a ticket, or a box with the moment it runs out.
bool IsSavedCell(std::string_view entry) {
    const auto parts = Split(entry, '_');
    if (parts.size() == 2) return (parts[0] == "95" || parts[0] == "96") && ParseInt(parts[1]);
    return parts.size() == 1 && (entry == EMPTY_ITEM_STRING || entry == "90" || entry == "91" || IsMergeItem(entry));
}

// A list that the game cannot have written is read as the server's copy. False when there is none, and the caller
// repairs what was read.
bool ReadEntries(std::string_view key, bool (*isEntry)(std::string_view), bool mayBeEmpty,
                 std::vector<std::string>& entries) {
    return Stored::Checked(key, [&] {
        entries = Stored::ReadList(key, ',');
        const bool empty = entries.empty() && StoredSettings::HasKey(key);
        return (mayBeEmpty || !empty) && entries.size() <= kCellCount && std::ranges::all_of(entries, isEntry);
    });
}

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

// Three counts are written, but any number is read: what the list lacks is none, and what it has beyond is cut off.
Materials GetMaterials() {
    Materials materials{};
    Stored::Checked(KEY_MATERIALS, [&] {
        const auto pieces = Split(StoredSettings::GetString(KEY_MATERIALS, kNoMaterials), ';');
        materials = {};
        bool sound = true;
        for (size_t kind = 0; kind < pieces.size(); ++kind) {
            const auto count = ParseInt(pieces[kind]);
            sound = sound && count;
            if (count && kind < MAX_ITEM_KIND) materials[kind] = *count;
        }
        return sound;
    });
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
    auto queue = ReadQueue();
    if (std::ranges::count(ReadCells(), EMPTY_ITEM_STRING) <= Count(queue)) return false;

    queue.push_back(fmt::format("{}{}", fragmentId, level));
    SavedPrefsEx::SetString(KEY_NEW, Join(queue, ","));
    StoredSettings::Save();
    return true;
}

// The board always saves all of its cells, and the empty text is no board. A damaged one is read cell by cell, as far
// as each can be.
std::vector<std::string> ReadCells() {
    std::vector<std::string> cells;
    ReadEntries(KEY_FRAGMENTS, IsSavedCell, false, cells);
    cells.resize(kCellCount, std::string(EMPTY_ITEM_STRING));
    return cells;
}

// The board's save empties it. A damaged one is none: what the board took in of it would be uploaded with the board.
std::vector<std::string> ReadQueue() {
    std::vector<std::string> queue;
    return ReadEntries(KEY_NEW, IsMergeItem, true, queue) ? queue : std::vector<std::string>{};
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
