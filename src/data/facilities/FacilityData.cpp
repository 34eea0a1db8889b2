#include "data/facilities/FacilityData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {

FacilityData::FacilityData(FacilityInfoDetail info) : _info(std::move(info)), _row(_info) {
    if (!Stored::Checked(StorageKey(), [this] { return Load(); })) Save();
}

// "owned_used_locked", each 1 or 0; nothing stored means the row's own. What the game never writes, an empty text too,
// is read as far as it goes, and as nothing owned, used or locked when it has fewer than three parts.
bool FacilityData::Load() {
    const std::string stored = StoredSettings::GetString(StorageKey());
    _info.owned = _row.owned;
    _info.used = _row.used;
    _info.locked = _row.locked;
    if (!StoredSettings::HasKey(StorageKey())) return true;
    auto flags = Split(stored, '_');
    const auto isFlag = [](const std::string& flag) { return flag == "0" || flag == "1"; };
    const bool sound = flags.size() == 3 && std::ranges::all_of(flags, isFlag);
    if (flags.size() < 3) flags.assign(3, "0");
    _info.owned = flags[0] == "1";
    _info.used = flags[1] == "1";
    _info.locked = flags[2] == "1";
    return sound;
}

bool FacilityData::TakeCopyOfUse() {
    // A use that the table gives is none of the damage.
    if (!StoredSettings::HasKey(StorageKey())) return false;
    bool inDoubt = true;
    return Stored::Checked(StorageKey(), [&] { return Load() && !std::exchange(inDoubt, false); });
}

bool FacilityData::AwaitsCopy() const {
    return StoredSettings::WasDamaged(StorageKey());
}

void FacilityData::Buy() {
    _info.owned = true;
    Save();
    DidGuideMission(GuideMissionActionType::BuyFacility);
    StarRatingData& rating = DataModal::Instance().StarRatingData();
    rating.RefreshFacilityTotalEvaluation();
    rating.TryNext();
}

void FacilityData::Change(bool& flag, bool value) {
    if (std::exchange(flag, value) != value) Save();
}

void FacilityData::Save() const {
    SavedPrefsEx::SetString(StorageKey(), fmt::format("{:d}_{:d}_{:d}", Owned(), Used(), Locked()));
}

}  // namespace velvaro
