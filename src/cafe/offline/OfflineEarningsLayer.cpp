/*
 * Shows how many offline minutes are paid and collects the money. OfflineEarningsUI reads the
 * limit and the income when it is created, works out its figures in InitData, and pays those same
 * figures on a click. It closes through OfflineEarningsLayer, which pops the screen and tells its
 * opener whether the icon should go.
 */
#include "cafe/offline/OfflineEarningsLayer.h"

#include "cafe/GameManager.h"
#include "cafe/offline/OfflineEarnings.h"
#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "engine/ui/Text.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/progress/ProgressBar.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

constexpr int kFlyingCoins = 10;

VELVARO_COMPONENT(OfflineEarningsLayer);
void OfflineEarningsLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Handler("OnBackBtnClicked", &OfflineEarningsLayer::OnBackBtnClicked);
}

void OfflineEarningsLayer::OnBackBtnClicked(bool destory) {
    PushScene::PopLayer(1);
    // The callback is optional, as the screen may be opened without one.
    if (CloseCallBack) CloseCallBack(destory);
}

VELVARO_COMPONENT(OfflineEarningsUI);
void OfflineEarningsUI::Describe(ComponentSchema& s) {
    s.Field("_offlineEarningsLayer", &OfflineEarningsUI::_offlineEarningsLayer)
        .Field("_timeProgressBar", &OfflineEarningsUI::_timeProgressBar)
        .Field("_rewardButton", &OfflineEarningsUI::_rewardButton)
        .Field("_nowEarnDetailText", &OfflineEarningsUI::_nowEarnDetailText)
        .Field("_nowEarnMoneyPerMinsText", &OfflineEarningsUI::_nowEarnMoneyPerMinsText)
        .Field("_nowEarnMoneyText", &OfflineEarningsUI::_nowEarnMoneyText)
        .Handler("OnGetEarnMoneyClicked", &OfflineEarningsUI::OnGetEarnMoneyClicked);
}

// Limit and income are read once, so a buff that changes while the screen is open does not alter
// what it shows or pays.
void OfflineEarningsUI::OnCreate() {
    const auto& buffs = DataModal::Instance().BuffManager();
    _maxEarnTimeMins = buffs.Offline_TimeLimit;
    _nowEarnMoneyPerMins = buffs.Offline_Income;
}

void OfflineEarningsUI::InitData() {
    // The cap applies to minutes before the income does: 150 minutes away under a limit of 120, at
    // 3 a minute, give 120 * 3 = 360.
    _nowEarnTimeMins = OfflineEarnings::Instance()->EarnMinutes(_maxEarnTimeMins);
    _nowEarnMoney = _nowEarnMoneyPerMins * _nowEarnTimeMins;
    _timeProgressBar->maxValue = static_cast<float>(_maxEarnTimeMins);
    _timeProgressBar->SetValue(static_cast<float>(_nowEarnTimeMins));
    _nowEarnDetailText->SetText(fmt::format("{}分鐘 / {}分鐘", _nowEarnTimeMins, _maxEarnTimeMins));
    _nowEarnMoneyPerMinsText->SetText(fmt::format("當前收益：{}喵幣/分鐘", _nowEarnMoneyPerMins));
    _nowEarnMoneyText->SetText(std::to_string(_nowEarnMoney));
}

void OfflineEarningsUI::OnGetEarnMoneyClicked() {
    // Closes in both cases, so the alert about missing time appears after the screen has been
    // popped.
    _offlineEarningsLayer->OnBackBtnClicked(true);
    if (_nowEarnTimeMins <= 0) return DialogManager::Alert("沒有累積時間");

    // The order matters. The counter is cleared, with the time beyond the limit lost as well, and
    // the sum from the last InitData is paid. InitData comes after AddMoney because it works
    // _nowEarnMoney out again from the emptied counter.
    OfflineEarnings::Instance()->CleanOfflineEarn();
    DataModal::Instance().ProfileData().AddMoney(_nowEarnMoney, "離線收益");
    InitData();
    // The number of coins has no bearing on the sum, which was paid above.
    for (int i = 0; i < kFlyingCoins; ++i) GameManager::CreateCoin(_rewardButton->Position(), 0, 0, true);
    AudioManager::PlayOneShot(SoundType::GameCoinCreate, 1);
}

}  // namespace velvaro
