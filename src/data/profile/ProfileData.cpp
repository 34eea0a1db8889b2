/*
 * Loads the coins and the tutorial state once and answers them from memory, while the store name
 * and the bill flag are read from the stored settings at every call. Changes go out through
 * SavedPrefsEx, which also queues them for upload.
 */
#include "data/profile/ProfileData.h"

#include "data/analytics/LogEventHelper.h"
#include "data/common/UtilsClass.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Strings.h"
#include "platform/StoredSettings.h"

namespace velvaro {
namespace {

constexpr std::string_view kDefaultStoreName = "MyCafe";

// As the game names a store: the default, or what a name field lets through.
bool IsStoreName(std::string_view name) {
    // The default is accepted by comparison, whatever the rules for typed names say. Length counts
    // UTF-16 units, so a character outside the basic plane uses two of the six.
    return name == kDefaultStoreName || (!name.empty() && Utf16Length(name) <= ProfileData::kLongestStoreName &&
                                         !UtilsClass::ContainsSpecialCharactersOrEmoji(name));
}

}  // namespace

// Writing the values back puts them into every run's first upload.
ProfileData::ProfileData() {
    SetMoney(Stored::ReadInt(PREFS_KEY_MONEY, 0, 0));
    SetNewbie(StoredNewbie());
    SetNewbieProgress(Stored::ReadInt(PREFS_KEY_NEWBIE_PROGRESS, 0, 0));
}

bool ProfileData::StoredNewbie() {
    // A missing flag reads as 1, which makes a fresh device a new player.
    return !Stored::IsDamagedInt(PREFS_KEY_NEWBIE) && StoredSettings::GetInt(PREFS_KEY_NEWBIE, 1) == 1;
}

int ProfileData::AddMoney(int money, std::string_view patchName) {
    const int before = Money();
    // Logs the amount as asked for, before the limits apply: with 50 coins and a change of -80,
    // the log gets -80 and 50, while the balance ends at 0.
    LogEventHelper::money_log(money, before, patchName);
    const int after = std::max(0, SaturatingAdd(before, money));
    SetMoney(after);
    // Both signals follow the store, so a listener that calls Money() sees the new balance. They
    // are raised even when the balance stays the same.
    OnMoneyUpdate.Raise(after);
    OnMoneyUpdateWithBefore.Raise(before, after);
    return after;
}

void ProfileData::SetMoney(int money) {
    SavedPrefsEx::SetInt(PREFS_KEY_MONEY, money);
    _money.Set(money);
}

void ProfileData::SetNewbie(bool newbie) {
    _newbie = newbie;
    SavedPrefsEx::SetInt(PREFS_KEY_NEWBIE, newbie ? 1 : 0);
}

void ProfileData::SetNewbieProgress(int step) {
    _newbieProgress = step;
    SavedPrefsEx::SetInt(PREFS_KEY_NEWBIE_PROGRESS, step);
}

std::string ProfileData::StoreName() {
    std::string name;
    if (Stored::Checked(PREFS_KEY_STORE_NAME, [&] {
            name = StoredSettings::GetString(PREFS_KEY_STORE_NAME, kDefaultStoreName);
            return IsStoreName(name);
        }))
        return name;
    // Writes directly rather than through SetStoreName, so that merely reading the name never
    // raises OnStoreNameChanged.
    SavedPrefsEx::SetString(PREFS_KEY_STORE_NAME, std::string(kDefaultStoreName));
    return std::string(kDefaultStoreName);
}

void ProfileData::SetStoreName(std::string name) {
    SavedPrefsEx::SetString(PREFS_KEY_STORE_NAME, std::move(name));
    OnStoreNameChanged.Raise();
}

int ProfileData::SkipBillFlag() {
    const int flag = Stored::ReadInt(PREFS_KEY_BILL_SKIP, 0, 0, 1);
    if (StoredSettings::GetInt(PREFS_KEY_BILL_SKIP) != flag) SetSkipBillFlag(flag);
    return flag;
}

void ProfileData::SetSkipBillFlag(int flag) {
    SavedPrefsEx::SetInt(PREFS_KEY_BILL_SKIP, flag);
}

}  // namespace velvaro
