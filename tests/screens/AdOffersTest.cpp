/*
 * Plays the two video offers, one for coins and one for gacha tickets, by taps and with a clock
 * that can be moved. A view runs from the offer through the film to a presentation that the player
 * taps away, and the tests look at the balance and the countdown before and after that tap.
 * Relaunches and clock shifts in between show what is stored and what a cooldown is reckoned from.
 */
#include "cafe/sound/AudioManager.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "platform/StoredSettings.h"
#include "screens/ads/ADWatch.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The amount follows the star rating, so it is read from the data and not written into the tests.
int OfferedCoins(Player& player) {
    return player.Data().StarRatingData().Detail().ADRewardMoney;
}

// The film counts as over once its close button can no longer be tapped, for which it has 15
// seconds. The presentation is still up on return, so TakeReward has to follow before the offer
// can be used again.
void Watch(Player& player) {
    player.Tap("WatchButton").Until([&] { return !player.CanTap("CloseAdButton"); }, 15);
}

void TakeReward(Player& player) {
    player.Tap("點一下繼續", 10).Wait(3);
}

// The views are counted straight into the data without a film. They start no cooldown, so an offer
// with views left can be watched at once.
Save WithTicketViews(int views) {
    return Saves::AllFeaturesOpen().With([views](DataModal& data) {
        for (int i = 0; i < views; ++i) data.GachaData().AddWathcADTimes();
    });
}

void OpenTicketOffer(Player& player) {
    player.Tap("GachaButton").Wait(1).Tap("AddTicketButton");
}

TEST(CoinOffer, PaysAfterThePresentationAndCoolsDownForAMinuteAcrossLaunches) {
    Player player{Saves::AfterTutorial()};
    player.Tap("MoneyButton");
    EXPECT_TRUE(player.Sees(std::to_string(OfferedCoins(player))));
    Watch(player);
    EXPECT_TRUE(player.Sees("01:00"));
    player.Wait(1);
    // The cooldown already runs, but the coins are not counted until the presentation is tapped
    // away.
    EXPECT_EQ(player.Coins(), 0);
    TakeReward(player);
    EXPECT_EQ(player.Coins(), OfferedCoins(player));

    player.Relaunch().Tap("MoneyButton").Until("00:02", 60);
    EXPECT_FALSE(player.Sees("獲得"));
    // About two seconds are left, so the offer has to be free within 3.1.
    player.Until("獲得", 3.1);
}

// A cooldown ends at the earlier of the view and now, plus a minute, whether the clock was set back before the offer
// opened or while it counted down.
TEST(CoinOffer, AViewStampedAheadOfTheClockCoolsDownForAMinuteAtMost) {
    for (const double shift : {-kHour, -kDay, -31 * kDay, -365 * kDay}) {
        Player player{Saves::AfterTutorial()};
        player.Tap("MoneyButton");
        Watch(player);
        TakeReward(player);
        // The clock moves while the offer is closed. With a view at 10:00 and the clock back at
        // 9:00, now is the earlier, so the cooldown ends at 9:01.
        player.Back().Wait(.5).Away(shift).Tap("MoneyButton");
        EXPECT_TRUE(player.Sees("01:00")) << shift;
        player.Until("獲得", 61);

        Watch(player);
        TakeReward(player);
        // This time the offer is open and counting when the clock moves; either value will do, as
        // a second may have passed since it noticed.
        player.Away(shift).Wait(1.5);
        EXPECT_TRUE(player.Sees("01:00") || player.Sees("00:59")) << shift;
        player.Until("獲得", 61);
    }
}

TEST(CoinOffer, AnAbandonedVideoChangesNothingAndGivesTheMusicBack) {
    Player player{Saves::AfterTutorial()};
    player.Tap("MoneyButton").Tap("WatchButton").Wait(8);
    EXPECT_FALSE(AudioManager::Instance()->Music().IsPlaying());
    // One film is left by its button and one by the back key. The 12 seconds after that would show
    // a film that played on unseen and paid late.
    player.Tap("CloseAdButton").Tap("WatchButton").Back().Wait(12);
    EXPECT_TRUE(player.CanTap("獲得"));
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_TRUE(AudioManager::Instance()->Music().IsPlaying());
}

TEST(CoinOffer, IsPaidWhenTheGameQuitsDuringThePresentation) {
    Player player{Saves::AfterTutorial()};
    player.Tap("MoneyButton");
    Watch(player);
    player.Wait(1);
    const int offered = OfferedCoins(player);
    // The reward is stored before its presentation, so a relaunch finds coins that the running
    // game had not yet shown.
    EXPECT_EQ(player.Relaunch().Coins(), offered);
}

TEST(CoinOffer, OneVideoPaysOneOfSeveralOpenOffers) {
    Player player{Saves::AfterTutorial()};
    const int tickets = player.Data().GachaData().GachaTickets();
    player.GetEngine().Run(ADWatch::ShowADGacha({}));
    // The ticket offer stays open with an abandoned video behind it. The two coin offers come on
    // top, and their video must not pay for that earlier one.
    player.Wait(.5).Tap("WatchButton").Back();
    for (int i = 0; i < 2; ++i) player.GetEngine().Run(ADWatch::ShowADMoney());
    Watch(player);
    TakeReward(player);
    // The cut-off text matches any countdown in the fifties, whatever the taps have taken.
    EXPECT_TRUE(player.Back().Wait(.5).Sees("00:5")) << "the coin offer below cools down too";
    EXPECT_TRUE(player.Back().Wait(.5).Sees("獲得(10/10)"));
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets);
    const int offered = OfferedCoins(player);
    EXPECT_EQ(player.Relaunch().Coins(), offered);
}

TEST(CoinOffer, IgnoresAnUnreadableTimestampAndNeedsTheFilm) {
    Player player{Saves::AfterTutorial().WithString("AD_WatchMoneyTs", "9223372036854775807")};
    // The same ads as before except for a film that does not exist, placed beside the first.
    Resources::Provide("NoFilm.yaml",
                       "{include: Prefabs/Services/Ads, override: {AdFilm: {VideoPlayer: {film: Video/None}}}}");
    Instantiate("NoFilm", *player.Find("Ads")->Parent());
    player.Tap("MoneyButton").Tap("獲得");
    EXPECT_TRUE(player.Sees("廣告準備中"));
    EXPECT_TRUE(player.CanTap("獲得"));
    // The unreadable value is put aside under another key and logged, and the offer opens as if
    // nothing had been watched.
    EXPECT_EQ(StoredSettings::GetString("AD_WatchMoneyTs_DAMAGED"), "9223372036854775807");
    EXPECT_TRUE(player.log.Has("AD_WatchMoneyTs_DAMAGED"));
}

// A back press in the frame after the tap, while the offer still loads, does nothing: it neither asks to quit under
// the coin offer nor closes divination behind the ticket offer. The next press closes the offer.
TEST(AdOffers, ABackPressWhileOneLoadsWaitsForIt) {
    Player player{Saves::AllFeaturesOpen()};
    player.TapAt(player.CenterOf("MoneyButton")).Back();
    EXPECT_FALSE(player.Find("QuitGameLayer")) << "a prompt hidden under the offer";
    player.Tap("ADDialog/CloseButton");
    EXPECT_FALSE(player.Find("QuitGameLayer")) << "a prompt that was never asked for";
    EXPECT_TRUE(player.Back().CanTap("再玩一下")) << "the key is live again";
    player.Tap("再玩一下");

    player.Tap("GachaButton").Wait(1).TapAt(player.CenterOf("AddTicketButton")).Back();
    EXPECT_TRUE(player.Find("GachaLayer")) << "divination closed behind its offer";
    EXPECT_FALSE(player.Back().Find("ADDialog"));
    EXPECT_TRUE(player.Find("GachaLayer"));
}

TEST(TicketOffer, CountsItsViewsCoolsDownAndAfterTheTenthWaitsForMidnight) {
    Player player{WithTicketViews(8)};
    const int tickets = player.Data().GachaData().GachaTickets();
    OpenTicketOffer(player);
    player.Tap("WatchButton").Tap("CloseAdButton");
    // Eight views are counted and the film just closed is not, so two of ten are left.
    EXPECT_TRUE(player.Sees("獲得(2/10)"));

    Watch(player);
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets + 1) << "before the presentation";
    TakeReward(player);
    EXPECT_TRUE(player.Sees("00:5"));
    player.Until("獲得(1/10)", 60);
    Watch(player);
    TakeReward(player);
    // The clock starts at 10:00, 14 hours before midnight; the two views and the minute between
    // them have used up the rest.
    EXPECT_TRUE(player.Sees("13:58:"));

    player.Relaunch();
    OpenTicketOffer(player);
    // Longer than the usual minute, to show that the tenth view waits for midnight instead. The
    // button is not live, so the tap goes to its place.
    player.Wait(61).TapAt(player.CenterOf("WatchButton"));
    EXPECT_FALSE(player.CanTap("CloseAdButton"));
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), tickets + 2);
}

TEST(TicketOffer, IsAvailableAgainAtMidnight) {
    Player player{WithTicketViews(10).With([](DataModal& data) {
        const GachaFrequencySO table = ResourcesLoadSO<GachaFrequencySO>();
        // One draw of each type at no cost uses up the free draws, so that midnight has something
        // to give back.
        for (const GachaFrequency& draw : table.Frequences) data.GachaData().GachaCost(draw.GachaType, 0);
    })};
    OpenTicketOffer(player);
    EXPECT_FALSE(player.Sees("本次免費"));
    // This leads to just before 23:59:30, and the countdown is then watched through its last
    // seconds into the new day.
    player.Away(14 * 3600 - 30).Until("00:00:05", 30).Until("獲得(10/10)", 7);
    EXPECT_TRUE(player.Back().Sees("本次免費"));
}

// After the tenth view the offer waits for midnight, unless the clock is set back to another day: back a day, a
// month, a year, or from 00:10 to 23:50. An hour back on the same day only lengthens the wait.
TEST(TicketOffer, AClockSetBackToAnotherDayEndsTheWaitForMidnight) {
    // The first number moves the clock on from 10:00 before the views, the second sets it back
    // after them. In the last case 14 hours and 600 seconds lead to 00:10, and 1200 seconds back
    // to 23:50 of the day before.
    const std::pair<double, double> cases[] = {
        {0, -kHour}, {0, -kDay}, {0, -31 * kDay}, {0, -365 * kDay}, {14 * kHour + 600, -1200}};
    for (const auto& [before, shift] : cases) {
        Player player{Saves::AllFeaturesOpen()};
        player.Away(before);
        GachaData& gacha = player.Data().GachaData();
        // The moved clock may have begun a new day. It is taken up before the views are counted,
        // or they could be cleared with the old day.
        gacha.CheckNewDay();
        for (int view = 0; view < 10; ++view) gacha.AddWathcADTimes();
        OpenTicketOffer(player);
        EXPECT_FALSE(player.Sees("獲得(")) << shift;
        player.Away(shift).Wait(2.5);
        EXPECT_EQ(player.Sees("獲得(10/10)"), shift != -kHour) << shift;
        // An hour back makes it 9:00, so just under 15 hours remain. In the other cases no
        // countdown may show at all, hence the bare colon.
        EXPECT_EQ(player.Sees(shift == -kHour ? "14:59:" : ":"), shift == -kHour) << shift;
    }
}

}  // namespace
}  // namespace velvaro
