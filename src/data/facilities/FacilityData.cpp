#include "data/facilities/FacilityData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {

FacilityData::FacilityData(FacilityInfoDetail info) : _info(std::move(info)) {
    const std::string stored = StoredSettings::GetString(StorageKey());
    if (stored.empty()) return;
    auto flags = Split(stored, '_');
    if (flags.size() < 3) {
        Stored::KeepDamaged(StorageKey());
        flags.assign(3, "0");
    }
    _info.owned = flags[0] == "1";
    _info.used = flags[1] == "1";
    _info.locked = flags[2] == "1";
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
