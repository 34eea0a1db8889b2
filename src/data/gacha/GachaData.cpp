#include "data/gacha/GachaData.h"

#include <charconv>

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/common/RouletteUtil.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr int64_t kDaySeconds = 24 * 3600;
constexpr int64_t kZoneSeconds = 8 * 3600;
// The end of the year 9999.
constexpr double kLatestStamp = 253'402'300'800;

int64_t DayOf(int64_t unixSeconds) {
    return (unixSeconds + kZoneSeconds) / kDaySeconds;
}

std::string StampKey() {
    return GachaData::GetStoragePath(GachaData::GACHA_DAILY_TS);
}

// Nothing stored means no stamp yet. The game writes a stamp whenever it writes the key, so an empty text is damage.
std::optional<int64_t> ReadDailyTimestamp() {
    std::optional<int64_t> stamp;
    Stored::Checked(StampKey(), [&] {
        const std::string text = StoredSettings::GetString(StampKey());
        stamp.reset();
        double seconds = -1;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, seconds).ptr == end && seconds >= 0 && seconds < kLatestStamp)
            stamp = static_cast<int64_t>(seconds);
        return stamp || !StoredSettings::HasKey(StampKey());
    });
    return stamp;
}

void RefreshDailyTimestamp() {
    SavedPrefsEx::SetString(StampKey(), std::to_string(Clock::UnixSeconds()));
}

}  // namespace

GachaData::GachaData() {
    // A type draws no more often in a day than its steps allow, and only the types of the table are drawn. The counts
    // are written with every type in them, so an empty text is damage.
    const std::string timesKey = GetStoragePath(GACHA_TIMES);
    const bool sound = Stored::Checked(timesKey, [&] {
        _gachaTimes.clear();
        bool known = true;
        for (const auto& [type, times] : Stored::ReadCounts(timesKey)) {
            const auto* frequency = FindRow(_gachaFrequencySO.Frequences, &GachaFrequency::GachaType, type);
            known = known && frequency && times <= Count(frequency->Details);
            if (frequency) _gachaTimes[type] = std::min(times, Count(frequency->Details));
        }
        return known && (!StoredSettings::HasKey(timesKey) || !StoredSettings::GetString(timesKey).empty());
    });
    if (_gachaTimes.empty()) ZeroTimes();
    if (!sound) SaveTimes();
    // Always written whole, "tickets,ads": an empty text or a single number is damage, and what it holds is read.
    const std::string ticketsKey = GetStoragePath(GACHA_DATA);
    const bool whole = Stored::Checked(ticketsKey, [&] {
        return !StoredSettings::HasKey(ticketsKey) || Split(StoredSettings::GetString(ticketsKey), ',').size() == 2;
    });
    // No draw leaves fewer than no tickets, so a balance below 0 is damage and reads as 0.
    const auto stored = Stored::ReadNumbers(ticketsKey, ',', 2, 0);
    _tickets = stored[0];
    _watchedADTimes = stored[1];
    if (!whole) SaveTickets();
    CheckNewDay();
}

void GachaData::AddGachaTickets(int num) {
    _tickets = SaturatingAdd(_tickets, num);
    SaveTickets();
    OnGachaTicketChange.Raise();
}

void GachaData::AddWathcADTimes() {
    _watchedADTimes = SaturatingAdd(_watchedADTimes, 1);
    SaveTickets();
}

bool GachaData::CheckNewDay() {
    const auto stamp = ReadDailyTimestamp();
    // A stamp later than today was made by a clock that has since been set back: that is another day too, or the
    // day's draws would stay spent for as long as the clock had been ahead.
    if (stamp && DayOf(Clock::UnixSeconds()) == DayOf(*stamp)) return false;
    RefreshDailyTimestamp();
    if (stamp) ResetAllGachTimes();
    return stamp.has_value();
}

std::chrono::seconds GachaData::ChangeDayCountdownTS() const {
    if (!ReadDailyTimestamp()) return {};
    return std::chrono::seconds(kDaySeconds - (Clock::UnixSeconds() + kZoneSeconds) % kDaySeconds);
}

bool GachaData::TryGetGachaCost(const std::string& type, int& cost) const {
    const auto* frequency = FindRow(_gachaFrequencySO.Frequences, &GachaFrequency::GachaType, type);
    if (!frequency) throw ContentError(fmt::format("GachaFrequencySO has no row \"{}\"", type));
    const bool available = TimesToday(type) < Count(frequency->Details);
    cost = available ? frequency->Details[TimesToday(type)].Cost : std::numeric_limits<int>::max();
    return available;
}

void GachaData::GachaCost(const std::string& type, int cost) {
    if (!FindRow(_gachaFrequencySO.Frequences, &GachaFrequency::GachaType, type)) return;
    if (IsTickFirst(type)) CheckNewDay();
    _gachaTimes[type] = SaturatingAdd(TimesToday(type), 1);
    SaveTimes();
    _tickets = SaturatingAdd(_tickets, -cost);
    SaveTickets();
}

bool GachaData::IsFreeGacha() const {
    return std::ranges::any_of(_gachaFrequencySO.Frequences, [this](const GachaFrequency& frequency) {
        int cost = 0;
        return TryGetGachaCost(frequency.GachaType, cost) && cost == 0;
    });
}

const std::string& GachaData::GetReward(std::string_view type) const {
    const GachaList* list = FindRow(_gachaSO.Gachas, &GachaList::Type, type);
    const Gacha* drawn = list ? RouletteUtil::Roulette(list->Gachas) : nullptr;
    if (!drawn) throw ContentError(fmt::format("GachaSO has nothing to draw for \"{}\"", type));
    return drawn->Reward;
}

void GachaData::RedDotNotify() const {
    if (DataModal::Instance().GuideMissionData().IsMissionFirstEnabled(
            GuideMissionActionType::FinishDivineDressTutorial))
        RedDotEventSender::Trigger(RedDotType::Gacha, IsFreeGacha());
}

int GachaData::TimesToday(const std::string& type) const {
    return _gachaTimes.count(type) ? _gachaTimes.at(type) : 0;
}

void GachaData::ZeroTimes() {
    _gachaTimes.clear();
    for (const GachaFrequency& frequency : _gachaFrequencySO.Frequences) _gachaTimes[frequency.GachaType] = 0;
}

void GachaData::ResetAllGachTimes() {
    ZeroTimes();
    SaveTimes();
    Log::Info("次數歸零");
    _watchedADTimes = 0;
    SaveTickets();
}

void GachaData::SaveTimes() const {
    SavedPrefsEx::SetString(GetStoragePath(GACHA_TIMES), Stored::ToJson(_gachaTimes));
}

void GachaData::SaveTickets() const {
    SavedPrefsEx::SetString(GetStoragePath(GACHA_DATA), fmt::format("{},{}", _tickets, _watchedADTimes));
}

}  // namespace velvaro
