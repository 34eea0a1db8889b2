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
    _offlineSeconds.Set(StoredSettings::GetInt(PREFS_KEY_LAST_EARN_SECONDS));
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
    // A damaged time could pay for decades away.
    if (!StoredSettings::HasKey(PREFS_KEY_LAST_TIME_STAMP) || Stored::IsDamagedInt(PREFS_KEY_LAST_TIME_STAMP)) {
        Log::Warning("沒有本機時間戳被重新");
        SetTimeStamp(Now());
        StoredSettings::Save();
    }
    _lastTimeStampSeconds = StoredSettings::GetInt(PREFS_KEY_LAST_TIME_STAMP);
    const double away = static_cast<double>(Now()) - _lastTimeStampSeconds;
    if (away > 0) SetOfflineSeconds(ToInt(OfflineSeconds() + away));
    RecordLastTimeStamp();
}

void OfflineEarnings::CleanOfflineEarn() {
    SetOfflineSeconds(0);
    SetTimeStamp(Now());
}

Task<> OfflineEarnings::RecordRegularly() {
    for (;;) {
        co_await Delay(_recordTick);
        RecordLastTimeStamp();
    }
}

// Never backwards, so that setting the clock back and forth earns nothing.
void OfflineEarnings::RecordLastTimeStamp() {
    if (Now() > _lastTimeStampSeconds) SetTimeStamp(Now());
}

void OfflineEarnings::SetTimeStamp(int unixSeconds) {
    _lastTimeStampSeconds = unixSeconds;
    SavedPrefsEx::SetInt(PREFS_KEY_LAST_TIME_STAMP, unixSeconds);
}

void OfflineEarnings::SetOfflineSeconds(int seconds) {
    _offlineSeconds.Set(seconds);
    SavedPrefsEx::SetInt(PREFS_KEY_LAST_EARN_SECONDS, seconds);
}

}  // namespace velvaro
