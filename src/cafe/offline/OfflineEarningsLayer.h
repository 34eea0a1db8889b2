// The screen on which offline earnings are collected.
#pragma once

#include "widgets/stack/PushLayer.h"

namespace velvaro {

class ProgressBar;
class Text;

class OfflineEarningsLayer : public BackKeyLayer {
public:
    static void Describe(ComponentSchema& s);

    // The back key leaves without collecting, so it passes false and the icon stays.
    void OnKeyBackPressed() override { OnBackBtnClicked(false); }
    void OnBackBtnClicked(bool destory);

    // With true when the icon is to be hidden.
    std::function<void(bool)> CloseCallBack;
};

// Its limits must be set before the first InitData, which is why they are read in OnCreate and the
// figures are filled in OnStart.
class OfflineEarningsUI : public Component {
public:
    static void Describe(ComponentSchema& s);

    void OnGetEarnMoneyClicked();

private:
    void OnCreate() override;
    void OnStart() override { InitData(); }
    void InitData();

    Ref<OfflineEarningsLayer> _offlineEarningsLayer;
    Ref<ProgressBar> _timeProgressBar;
    Ref<Node> _rewardButton;
    Ref<Text> _nowEarnDetailText;
    Ref<Text> _nowEarnMoneyPerMinsText;
    Ref<Text> _nowEarnMoneyText;

    // These hold the state of the last InitData. Time that is added later is neither shown nor
    // paid until it runs again.
    int _nowEarnTimeMins = 0;
    int _maxEarnTimeMins = 0;
    int _nowEarnMoneyPerMins = 0;
    int _nowEarnMoney = 0;
};

}  // namespace velvaro
