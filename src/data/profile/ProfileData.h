// The player's coins, the state of the first-play tutorial, the cafe's name and the choice to skip bills.
#pragma once

#include <string>
#include <string_view>

#include "data/common/MaskedInt.h"
#include "engine/core/Signal.h"

namespace velvaro {

class ProfileData {
public:
    static constexpr std::string_view PREFS_KEY_MONEY = "Velvaro_Money";
    static constexpr std::string_view PREFS_KEY_NEWBIE = "Velvaro_Newbie";
    static constexpr std::string_view PREFS_KEY_NEWBIE_PROGRESS = "Velvaro_NewbieProgress";
    static constexpr std::string_view PREFS_KEY_BILL_SKIP = "Velvaro_BillSkip";
    // As long as a store's name may be, in UTF-16 units.
    static constexpr int kLongestStoreName = 6;

    ProfileData();

    int Money() const { return _money.Get(); }
    bool CheckMoneyEnough(int money) const { return Money() >= money; }
    // Never refuses: the balance stops at 0 and at the largest int. The reason goes to analytics.
    int AddMoney(int money, std::string_view patchName);

    // True until the first-play tutorial has ended.
    bool Newbie() const { return _newbie; }
    // As stored. A flag that is there but cannot be read belongs to a device that has been played on, so its progress
    // is kept rather than wiped for a new start.
    static bool StoredNewbie();
    void SetNewbie(bool newbie);
    int NewbieProgress() const { return _newbieProgress; }
    void SetNewbieProgress(int step);

    // A damaged name or flag reads as the server's copy, or else as the default, which is then stored.
    std::string StoreName();
    void SetStoreName(std::string name);
    // 1 when a skipped checkout pays without showing the bill.
    int SkipBillFlag();
    void SetSkipBillFlag(int flag);

    Signal<int> OnMoneyUpdate;
    Signal<int /*before*/, int /*after*/> OnMoneyUpdateWithBefore;
    Signal<> OnStoreNameChanged;

private:
    static constexpr std::string_view PREFS_KEY_STORE_NAME = "Velvaro_StoreName";

    void SetMoney(int money);

    MaskedInt _money;
    bool _newbie = true;
    int _newbieProgress = 0;
};

}  // namespace velvaro
