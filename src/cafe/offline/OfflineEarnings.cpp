#include "cafe/offline/OfflineEarnings.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

int Now() {
    return ToInt(static_cast<double>(Clock::UnixSeconds()));
}

}  // namespace

VELVARO_COMPONENT(OfflineEarnings);
void OfflineEarnings::Describe(ComponentSchema& s) {
    s.Field("_recordTick", &OfflineEarnings::_recordTick);
}

void OfflineEarnings::OnCreate() {
    SceneSingleton::OnCreate();
    if (Instance() != this) return;
    Stage::Current().KeepAcrossScenes(GetNode());
    // Time away below none would swallow the absences to come.
    _offlineSeconds.Set(Stored::ReadInt(PREFS_KEY_LAST_EARN_SECONDS, 0, 0));
    _lastTimeStampSeconds = StoredSettings::GetInt(PREFS_KEY_LAST_TIME_STAMP);
}

void OfflineEarnings::OnPause(bool paused) {
    _paused = paused;
    if (paused) return RecordLastTimeStamp();
    CalculateOfflineEarn();
    OnUpdateOfflineSecond.Raise();
}

// A window that is closed while minimised has been away since its pause.
void OfflineEarnings::OnQuit() {
    if (!_paused) RecordLastTimeStamp();
}

int OfflineEarnings::EarnMinutes(int limit) const {
    return std::max(0, std::min(OfflineSeconds() / 60, limit));
}

int OfflineEarnings::GetNowEarnMoney() const {
    const auto& buffs = DataModal::Instance().BuffManager();
    return EarnMinutes(buffs.Offline_TimeLimit) * buffs.Offline_Income;
}

void OfflineEarnings::CalculateOfflineEarn() {
    // A damaged time could pay for decades away. One later than now is a clock that was set back, and is no damage.
    const auto sound = [] { return StoredSettings::GetInt(PREFS_KEY_LAST_TIME_STAMP, -1) >= 0; };
    if (!StoredSettings::HasKey(PREFS_KEY_LAST_TIME_STAMP) || !Stored::Checked(PREFS_KEY_LAST_TIME_STAMP, sound)) {
        Log::Warning("沒有本機時間戳被重新");
        SetTimeStamp(Now());
        StoredSettings::Save();
    }
    // The login may have brought the stamp of another device.
    const int stored = StoredSettings::GetInt(PREFS_KEY_LAST_TIME_STAMP);
    if (stored != _lastTimeStampSeconds) {
        _lastTimeStampSeconds = stored;
        _stampRealTime.reset();
    }
    const double away = TakeTimeStamp();
    if (away > 0) SetOfflineSeconds(ToInt(OfflineSeconds() + away));
}

void OfflineEarnings::CleanOfflineEarn() {
    TakeTimeStamp();
    SetOfflineSeconds(0);
}

Task<> OfflineEarnings::RecordRegularly() {
    for (;;) {
        co_await Delay(_recordTick);
        RecordLastTimeStamp();
    }
}

// Play is no absence.
void OfflineEarnings::RecordLastTimeStamp() {
    TakeTimeStamp();
}

// Between runs the calendar is the only witness of an absence, and a stamp later than now counts as now: the clock
// was set back, and the absences that follow count at once. Within a run the time since launch is a second witness,
// which the user cannot set: where the calendar ran slower than it, the clock was set back, and where the calendar
// later runs faster, by up to as much, the clock was only set right, which earns nothing.
double OfflineEarnings::TakeTimeStamp() {
    const int now = Now();
    const double calendar = static_cast<double>(now) - _lastTimeStampSeconds;
    const double passed = _stampRealTime ? Clock::RealTime() - *_stampRealTime : 0;
    // The calendar is read in whole seconds.
    double away = calendar;
    if (calendar <= passed - 1) {
        _setBack += passed - calendar;
        away = std::floor(passed);
    } else if (calendar >= passed + 1) {
        const double setRight = std::min(_setBack, calendar - passed);
        _setBack -= setRight;
        away = std::floor(calendar - setRight);
    }
    if (now != _lastTimeStampSeconds) SetTimeStamp(now);
    _stampRealTime = Clock::RealTime();
    return away;
}

void OfflineEarnings::SetTimeStamp(int unixSeconds) {
    _lastTimeStampSeconds = unixSeconds;
    _stampRealTime = Clock::RealTime();
    SavedPrefsEx::SetInt(PREFS_KEY_LAST_TIME_STAMP, unixSeconds);
}

void OfflineEarnings::SetOfflineSeconds(int seconds) {
    _offlineSeconds.Set(seconds);
    SavedPrefsEx::SetInt(PREFS_KEY_LAST_EARN_SECONDS, seconds);
}

}  // namespace velvaro
