/*
 * Offers a box on the board in exchange for a rewarded video and reports once whether it was
 * opened. Show fills the panel and starts the countdown; expiry, the close button or the reward
 * then lead to Close, which shrinks the panel and runs the callback after that. _isClosing lets
 * the first of these decide the result. _shouldCountdown is off while a video is asked for and
 * from the start of closing, so the box does not run out in the meantime.
 */
#include "screens/merge/MergeGameAdDialog.h"

#include "data/common/GameItemLoader.h"
#include "engine/tween/Tweens.h"
#include "platform/AdMediation.h"
#include "screens/merge/MergeBoardSetting.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

constexpr float kScaleSeconds = .2f;

// Tells the player when it is not.
bool CheckVideoIsReady() {
    const bool ready = AdMediation::Instance().IsRewardedVideoAvailable();
    if (!ready) DialogManager::Alert("廣告加載中，請稍候再試");
    return ready;
}

}  // namespace

VELVARO_COMPONENT(MergeGameAdDialog);
void MergeGameAdDialog::Describe(ComponentSchema& s) {
    s.Field("panel", &MergeGameAdDialog::_panel)
        .Field("title", &MergeGameAdDialog::_title)
        .Field("boxSpine", &MergeGameAdDialog::_boxSpine)
        .Field("textIcon", &MergeGameAdDialog::_textIcon)
        .Field("minMaxText", &MergeGameAdDialog::_minMaxText)
        .Field("countdownText", &MergeGameAdDialog::_countdownText)
        .Field("watchAdBtn", &MergeGameAdDialog::_watchAdBtn)
        .Handler("CloseBtn_Clicked", &MergeGameAdDialog::CloseBtn_Clicked)
        .Handler("PlayAdBtn_Clicked", &MergeGameAdDialog::PlayAdBtn_Clicked);
}

void MergeGameAdDialog::OnStart() {
    AdMediation::Instance().OnAdRewarded.Connect(this, [this](const AdInfo&) { Close(true); });
    // After an abandoned video the offer stands as before.
    AdMediation::Instance().OnAdClosed.Connect(this, [this] {
        // If the reward came first, Close is already under way and both stay off. Otherwise the
        // countdown goes on and the button can be pressed again.
        _shouldCountdown = !_isClosing;
        _watchAdBtn->SetInteractable(!_isClosing);
    });
}

void MergeGameAdDialog::Show(int itemNum, int min, int max, LocalTime expireTime, std::function<void(bool)> callback) {
    GetNode().SetActive(true);
    // The shrink of an earlier Close may still be running and would work against the growth on the
    // same scale.
    tween::Kill(_panel);
    _panel->SetScale(0);
    tween::Scale(_panel, 1.f, kScaleSeconds).SetEase(Ease::OutBack);

    const bool coins = itemNum == CLICK_ITEM_COIN_BOX;
    _title->SetText(coins ? "一箱喵幣" : "一箱占卜卷");
    _boxSpine->SetAnimation(MergeBoardSetting::GetClickItemAnimation(itemNum), true);
    _textIcon->SetSprite(GameItemLoader::LoadGameUISprite(coins ? "PIC_gameicon_03" : "div_ticket_icon"));
    _textIcon->GetNode().SetScale(3);
    _minMaxText->SetText(fmt::format("{}~{}", min, max));
    _watchAdBtn->SetInteractable(true);

    _callback = std::move(callback);
    _expireTime = expireTime;
    _isClosing = false;
    _shouldCountdown = true;
    // Fills in the time without waiting for the next tick. The two flags must be set before this,
    // or Countdown would return early, or the Close of an already expired box would be ignored.
    Countdown();
    CheckVideoIsReady();
}

void MergeGameAdDialog::Countdown() {
    if (!_shouldCountdown) return;
    // With the clock set back an hour, a stored expiry would lie more than an hour ahead; the
    // minimum brings it back to that of a box given now.
    _expireTime = std::min(_expireTime, MergeBoardSetting::LatestBoxExpiry());
    _countdownText->SetText(fmt::format("<color=#f21f1f>{}</color> 後消失", TimeLeftUntil(_expireTime)));
    if (Clock::LocalNow() > _expireTime) Close(false);
}

void MergeGameAdDialog::PlayAdBtn_Clicked() {
    if (!CheckVideoIsReady()) return;
    _shouldCountdown = false;
    _watchAdBtn->SetInteractable(false);
    AdMediation::Instance().ShowRewardedVideo();
}

void MergeGameAdDialog::Close(bool result) {
    if (std::exchange(_isClosing, true)) return;
    _shouldCountdown = false;
    _watchAdBtn->SetInteractable(false);
    tween::Kill(_panel);
    tween::Scale(_panel, 0.f, kScaleSeconds).SetEase(Ease::InBack).OnComplete(this, [this, result] {
        GetNode().SetActive(false);
        // The member is emptied before the call, so a callback that calls Show again keeps the new
        // callback it stores.
        if (_callback) std::exchange(_callback, {})(result);
    });
}

}  // namespace velvaro
