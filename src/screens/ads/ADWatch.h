// The two ad offers: coins, and a divination ticket up to ten times a day.
#pragma once

#include "data/storage/SavedPrefsEx.h"
#include "screens/ads/AD.h"

namespace velvaro {

class ADWatch : public AD {
public:
    static constexpr std::string_view WatchADMoneyTimestamp = SavedPrefsEx::KEY_AD_MONEY_STAMP;
    static constexpr std::string_view WatchADGachaTimestamp = SavedPrefsEx::KEY_AD_GACHA_STAMP;

    static void Describe(ComponentSchema& s);

    // These complete when the dialog is on screen. The ticket flies to the target.
    static Task<> ShowADMoney();
    static Task<> ShowADGacha(Vec2 target);

    void SetContent(const Sprite* sprite, int number);

private:
    void ShowMoneyDialog();
    void ShowGachaDialog(Vec2 target);

    Ref<Text> _numText;
    Ref<Image> _iconImage;
};

}  // namespace velvaro
