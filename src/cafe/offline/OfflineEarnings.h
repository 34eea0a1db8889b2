// Counts the seconds during which the game was closed or paused, and what they are worth.
#pragma once

#include "data/common/MaskedInt.h"
#include "widgets/SceneSingleton.h"

namespace velvaro {

class OfflineEarnings : public SceneSingleton<OfflineEarnings> {
public:
    static constexpr std::string_view PREFS_KEY_LAST_TIME_STAMP = "Velvaro_LastTimeStamp";
    static constexpr std::string_view PREFS_KEY_LAST_EARN_SECONDS = "Velvaro_LastEarnSeconds";

    static void Describe(ComponentSchema& s);

    // Not yet collected.
    int OfflineSeconds() const { return _offlineSeconds.Get(); }
    // The whole minutes that are paid, under a cap.
    int EarnMinutes(int limit) const;
    int GetNowEarnMoney() const;
    // Adds the time since the last recorded moment of play, and records this one.
    void CalculateOfflineEarn();
    void CleanOfflineEarn();

    // After a pause.
    Signal<> OnUpdateOfflineSecond;

private:
    void OnCreate() override;
    void OnStart() override { Run(RecordRegularly()); }
    void OnPause(bool paused) override;
    void OnQuit() override;

    Task<> RecordRegularly();
    void RecordLastTimeStamp();
    // Records now, and answers how long the game was away since the last stamp.
    double TakeTimeStamp();
    void SetTimeStamp(int unixSeconds);
    void SetOfflineSeconds(int seconds);

    MaskedInt _offlineSeconds;
    int _lastTimeStampSeconds = 0;
    // The time since launch at which this run took the stamp; none for a stamp of an earlier run.
    std::optional<double> _stampRealTime;
    // How far the clock was set back during this run, and not yet set right.
    double _setBack = 0;
    float _recordTick = 60;
    bool _paused = false;
};

}  // namespace velvaro
