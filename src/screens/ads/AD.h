// The base of the panels that offer a reward for a video: the cooldown, the daily limit and the payment.
#pragma once

#include "screens/ads/ADDialog.h"

namespace velvaro {

class AD : public Component {
public:
    void SetADDialog(ADDialog& shell) { dialog = &shell; }
    // Evaluates the offer and sets the watch button.
    void ShowDialog();

protected:
    void OnCreate() override;

    Ref<ADDialog> dialog;
    // Runs first in every evaluation.
    std::function<void()> onDialogRefresh;
    std::function<void()> onReardedVideoOnAdRewarded;
    int afterWatchedCDTime = 0;
    // Views a day; zero is no limit.
    int adWatchMax = 0;
    // Views left today.
    int adWatchTimes = 0;
    std::string watchADBtnText;
    std::string watchADTimestampName;

private:
    void OnAdRewarded();
    // Never later than now.
    int64_t LastViewTime() const;
};

}  // namespace velvaro
