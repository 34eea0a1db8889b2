#include "screens/merge/MergeGameEnergy.h"

#include <fmt/format.h>

#include "data/merge/MergeStore.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "platform/StoredSettings.h"

namespace velvaro {

using MergeStore::KEY_FULL_TIME;
using std::chrono::seconds;

VELVARO_COMPONENT(MergeGameEnergy);
void MergeGameEnergy::Describe(ComponentSchema& s) {
    s.Field("Energy", &MergeGameEnergy::_energy)
        .Field("Countdown", &MergeGameEnergy::_countdown)
        .Field("refilling", &MergeGameEnergy::_refilling)
        .Handler("ConsumeBtn_Clicked", &MergeGameEnergy::ConsumeBtn_Clicked)
        .Handler("FillBtn_Clicked", &MergeGameEnergy::FillBtn_Clicked);
}

// A moment before 1970 is damage, and energy is full without the server's copy. A moment later than spending can have
// put it was stored by a clock that has since been set back; energy is then empty from now, and refills as it would
// have, instead of staying empty for as long as the clock was ahead.
UtcTime MergeGameEnergy::GetFullTime() {
    int stored = 0;
    const bool sound = Stored::Checked(KEY_FULL_TIME, [&] {
        stored = StoredSettings::GetInt(KEY_FULL_TIME);
        return stored >= 0;
    });
    const UtcTime fullTime =
        std::min<UtcTime>(UtcTime(seconds(std::max(stored, 0))), std::chrono::floor<seconds>(Latest()));
    if (!sound || fullTime != UtcTime(seconds(stored))) Store(fullTime);
    return fullTime;
}

void MergeGameEnergy::OnStart() {
    if (!StoredSettings::HasKey(KEY_FULL_TIME)) Save(Clock::UtcNow());
    _fullTime = GetFullTime();
}

void MergeGameEnergy::OnFrame() {
    if (_fullTime > Latest()) _fullTime = GetFullTime();
    const int64_t energy = std::clamp<int64_t>(Accrued() / REFILL_SECONDS, 0, MAX_ENERGY);
    _energy->SetText(fmt::format("{}/{}", energy, MAX_ENERGY));

    const auto left = _fullTime - Clock::UtcNow();
    const bool refilling = left.count() >= 0;
    _countdown->SetText(refilling ? fmt::format("{:02}", left % REFILL_SECONDS / seconds(1)) : "");
    _refilling->SetActive(refilling);
}

bool MergeGameEnergy::Consume() {
    if (Accrued() <= REFILL_SECONDS) return false;
    Save(std::max(_fullTime, Clock::UtcNow()) + REFILL_SECONDS);
    return true;
}

void MergeGameEnergy::Store(UtcTime fullTime) {
    SavedPrefsEx::SetInt(KEY_FULL_TIME, ToInt(fullTime.time_since_epoch() / seconds(1)));
    StoredSettings::Save();
}

void MergeGameEnergy::Save(UtcTime fullTime) {
    _fullTime = fullTime;
    Store(fullTime);
}

}  // namespace velvaro
