/*
 * Runs the watch button of an ad offer, which is either available with a text or grey with a
 * countdown. The panel inside, an AD, evaluates its offer and picks the state; when a countdown
 * ends, its callback makes the panel evaluate again. A click asks the mediation for a video and
 * sets _watching, which the panel checks before it pays and which the closing of the ad clears.
 */
#include "screens/ads/ADDialog.h"

#include "data/DataModal.h"
#include "data/analytics/LogEventHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/AdMediation.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

VELVARO_COMPONENT(ADDialog);
void ADDialog::Describe(ComponentSchema& s) {
    BaseDialog::Describe(s);
    s.Field("button", &ADDialog::_button)
        .Field("grayColor", &ADDialog::_grayColor)
        .Field("greenColor", &ADDialog::_greenColor)
        .Field("adMovieIcon", &ADDialog::_adMovieIcon)
        .Field("adAvailableSprite", &ADDialog::_adAvailableSprite)
        .Field("viewRoot", &ADDialog::_viewRoot)
        .Handler("OnWatchADClicked", &ADDialog::OnWatchADClicked)
        .Handler("OnBackBtnClicked", &ADDialog::OnBackBtnClicked);
}

// The name is taken by value because it has to outlive the wait. It is set before the dialog is
// handed to the manager.
Task<Ref<ADDialog>> ADDialog::LoadShell(std::string name) {
    const Ref<Node> node = co_await DialogManager::LoadDialogAsync("Prefabs/Dialog/AD/ADDialog");
    ADDialog& shell = node->Require<ADDialog>();
    shell.SetDialogName(std::move(name));
    DialogManager::AddDialog(shell);
    co_return &shell;
}

void ADDialog::OnCreate() {
    // AD pays only while this is set, so a reward has to be reported before the close.
    AdMediation::Instance().OnAdClosed.Connect(this, [this] { _watching = false; });
}

void ADDialog::OnDestroy() {
    // In this class only a countdown disables the button, so a disabled one means that time was
    // still running.
    if (_button && !_button->Interactable()) Log::Info("Timer cancelled.");
}

void ADDialog::SetWatchADButton(std::string text) {
    // First, or a running countdown would write over the new text a second later.
    _countdown.Cancel();
    ShowButton(true);
    Label().SetText(std::move(text));
}

void ADDialog::MinutesCooldown(int64_t end, std::function<void()> onComplete) {
    // Minutes do not roll over into hours: 3700 seconds show as 61:40.
    const auto show = [this](int64_t left) { Label().SetText(fmt::format("{:02}:{:02}", left / 60, left % 60)); };
    Run(StartCountdown(end, show, std::move(onComplete)));
}

void ADDialog::ChangeDayCooldown(std::function<void()> onComplete) {
    // Turned from a duration into a point in time, as StartCountdown measures against the clock.
    const int64_t midnight = Clock::UnixSeconds() + DataModal::Instance().GachaData().ChangeDayCountdownTS().count();
    const auto show = [this](int64_t left) {
        Label().SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    };
    Run(StartCountdown(midnight, show, std::move(onComplete)));
}

// The callbacks are taken by value, since the coroutine goes on after its caller has returned.
Task<> ADDialog::StartCountdown(int64_t end, Tick onTick, std::function<void()> onComplete) {
    ShowButton(false);
    const CancelToken token = _countdown.Renew();
    // A wait that grows was lengthened by a clock set back: the offer is evaluated again, by the clock it now reads.
    const int64_t longest = end - Clock::UnixSeconds();
    int64_t left = longest;
    do {
        onTick(left);
        if (co_await Delay(1, token) == Wait::Cancelled) co_return;
        // Read from the clock, not counted down, so a delayed wait does not make the countdown
        // late. With end 1000 and a start at 940, longest is 60; a clock set back to 900 gives 100
        // and ends the loop.
        left = end - Clock::UnixSeconds();
    } while (left > 0 && left <= longest);
    onComplete();
}

void ADDialog::ShowButton(bool available) {
    const Color color = available ? _greenColor : _grayColor;
    _adMovieIcon->SetColor(color);
    Label().SetOutlineColor(color);
    _button->SetInteractable(available);
    _button->TargetImage()->SetOverrideSprite(available ? _adAvailableSprite : nullptr);
}

void ADDialog::OnWatchADClicked() {
    // Recorded for each click, even when no video is ready; the view below only when one is.
    LogEventHelper::qm_ad_record(ADRecordEvent::qm_ad_impression);
    AdMediation& ads = AdMediation::Instance();
    if (!ads.IsRewardedVideoAvailable()) return DialogManager::Alert("廣告準備中");
    LogEventHelper::qm_ad_record(ADRecordEvent::qm_ad_view);
    // Set before the call, so that anything reported during it already finds the flag.
    _watching = true;
    ads.ShowRewardedVideo();
}

}  // namespace velvaro
