/*
 * Fills the AD base with one of two offers, coins or a divination ticket, and lets it evaluate
 * them. Each Show function loads the panel into its dialog, sets the content, cooldown, timestamp
 * key and payment, and calls ShowDialog last, because that reads these fields. The payments run on
 * the dialog manager and capture only values, so they need nothing of the panel.
 */
#include "screens/ads/ADWatch.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "data/common/PendingGrant.h"
#include "screens/rewards/RewardGeneric.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {
namespace {

// Both offers use this length, but each has its own timestamp, so watching for coins does not
// delay the ticket.
constexpr int kCooldownSeconds = 60;
constexpr int kTicketViewsPerDay = 10;

// The money is added by the grant's callback, which is handed over after the reward has been
// shown. The row held here and the one released there have to be the same, so the callback keeps a
// copy.
Task<> PayCoins(int amount) {
    const RewardContentDetail row{"C_MONEY", "", amount};
    GuideMissionData::HoldRows({row});
    PendingGrant coins([amount, row] {
        GuideMissionData::ReleaseRow(row);
        DataModal::Instance().ProfileData().AddMoney(amount, "看廣告");
    });
    co_await RewardGeneric::Show(RewardItem::AddMoney(amount), RewardTitle::GET);
    coins.HandOver();
}

// Unlike the coins, the view and the ticket are booked before the reward is shown.
Task<> PayTicket(Vec2 target) {
    GachaData& gacha = DataModal::Instance().GachaData();
    gacha.AddWathcADTimes();
    gacha.AddGachaTickets(1);
    co_await RewardGeneric::Show(RewardItem::AddGachaTicket(1), RewardTitle::GET, target);
}

}  // namespace

VELVARO_COMPONENT(ADWatch);
void ADWatch::Describe(ComponentSchema& s) {
    s.Field("numText", &ADWatch::_numText).Field("iconImage", &ADWatch::_iconImage);
}

Task<> ADWatch::ShowADMoney() {
    const Ref<ADWatch> panel = co_await ADDialog::Load<ADWatch>();
    panel->ShowMoneyDialog();
}

Task<> ADWatch::ShowADGacha(Vec2 target) {
    const Ref<ADWatch> panel = co_await ADDialog::Load<ADWatch>();
    panel->ShowGachaDialog(target);
}

void ADWatch::ShowMoneyDialog() {
    // Read once, so the amount shown is the amount paid. adWatchMax stays zero, so coins have no
    // daily limit.
    const int amount = DataModal::Instance().StarRatingData().Detail().ADRewardMoney;
    onReardedVideoOnAdRewarded = [amount] { DialogManager::Instance()->Run(PayCoins(amount)); };
    SetContent(GameItemLoader::LoadGameUISprite("PIC_gameicon_03"), amount);
    afterWatchedCDTime = kCooldownSeconds;
    watchADTimestampName = WatchADMoneyTimestamp;
    watchADBtnText = "獲得";
    ShowDialog();
}

void ADWatch::ShowGachaDialog(Vec2 target) {
    // Runs at the start of every evaluation, so the limit is current when AD checks it. After 3
    // views the button reads 7/10; after 10, none are left and AD counts down to the next day,
    // then evaluates again.
    onDialogRefresh = [this] {
        GachaData& gacha = DataModal::Instance().GachaData();
        // A new day also resets the prices on the divination screen underneath.
        if (gacha.CheckNewDay()) gacha.OnGachaTicketChange.Raise();
        adWatchMax = kTicketViewsPerDay;
        adWatchTimes = kTicketViewsPerDay - gacha.WatchedADTimes();
        watchADBtnText = fmt::format("獲得({}/{})", adWatchTimes, adWatchMax);
    };
    onReardedVideoOnAdRewarded = [target] { DialogManager::Instance()->Run(PayTicket(target)); };
    SetContent(GameItemLoader::LoadGameUISprite("div_ticket_icon"), 1);
    afterWatchedCDTime = kCooldownSeconds;
    watchADTimestampName = WatchADGachaTimestamp;
    ShowDialog();
}

void ADWatch::SetContent(const Sprite* sprite, int number) {
    _iconImage->SetSprite(sprite);
    // After the sprite, whose size it takes.
    _iconImage->SetNativeSize();
    _numText->SetText(std::to_string(number));
}

}  // namespace velvaro
