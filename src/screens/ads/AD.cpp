#include "screens/ads/AD.h"

#include "data/analytics/LogEventHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "platform/AdMediation.h"
#include "platform/StoredSettings.h"

namespace velvaro {

void AD::OnCreate() {
    AdMediation& ads = AdMediation::Instance();
    ads.OnAdRewarded.Connect(this, [this](const AdInfo&) { OnAdRewarded(); });
    // Whichever panel was paid, the others of its kind share its cooldown.
    ads.OnAdClosed.Connect(this, &AD::ShowDialog);
}

void AD::ShowDialog() {
    if (onDialogRefresh) onDialogRefresh();
    const auto evaluateAgain = [this] { ShowDialog(); };
    if (adWatchMax >= 1 && adWatchTimes <= 0) return dialog->ChangeDayCooldown(evaluateAgain);

    const int64_t end = LastViewTime() + afterWatchedCDTime;
    if (end <= Clock::UnixSeconds()) return dialog->SetWatchADButton(watchADBtnText);
    dialog->MinutesCooldown(end, evaluateAgain);
}

// A view later than now was stamped by a clock that has since been set back. It counts as a view now, and is stored
// so, or every evaluation would start the cooldown again.
int64_t AD::LastViewTime() const {
    constexpr int64_t kEndOfYear9999 = 253'402'300'800;
    const auto read = ParseLong(StoredSettings::GetString(watchADTimestampName, "0"));
    if (!read || *read < 0 || *read >= kEndOfYear9999) {
        StoredSettings::KeepDamaged(watchADTimestampName);
        return 0;
    }
    const int64_t stamp = *read;
    const int64_t now = Clock::UnixSeconds();
    if (stamp <= now) return stamp;
    StoredSettings::SetString(watchADTimestampName, std::to_string(now));
    return now;
}

void AD::OnAdRewarded() {
    if (!dialog->IsWatching()) return;
    LogEventHelper::qm_ad_record(ADRecordEvent::qm_ad_reward);
    if (!watchADTimestampName.empty())
        StoredSettings::SetString(watchADTimestampName, std::to_string(Clock::UnixSeconds()));
    onReardedVideoOnAdRewarded();
}

}  // namespace velvaro
