/*
 * Checks how time away is counted and paid out. Leave moves the clock while the game is paused,
 * Quit and Relaunch do so across a restart, and Seconds reads the total collected so far. That
 * total grows over several absences until a payout clears it, so the expected numbers within a
 * test build on each other.
 */
#include "cafe/offline/OfflineEarnings.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

int Seconds() {
    return OfflineEarnings::Instance()->OfflineSeconds();
}

// A negative number sets the clock back. The frame after resuming lets the cafe take the absence
// in before anything is read.
void Leave(Player& player, double seconds) {
    player.Pause().Away(seconds).Resume().Frames(1);
}

// The fields are written directly, so the signal has to be raised by hand for listeners to learn
// of the new values.
void SetSkills(Player& player, int income, int limit) {
    BuffManager& buffs = player.Data().BuffManager();
    buffs.Offline_Income = income;
    buffs.Offline_TimeLimit = limit;
    buffs.OnBuffChanged.Raise();
}

TEST(OfflineEarnings, EveryAbsenceCountsOnceAndSettingTheClockBackEarnsNothing) {
    Player player{Saves::AfterTutorial()};
    player.Wait(30);
    Leave(player, 60);
    EXPECT_EQ(Seconds(), 60);
    EXPECT_FALSE(player.Find("OfflineEarnIcon"));
    // The icon is missing at exactly 60 seconds and appears at 61.
    Leave(player, 1);
    EXPECT_TRUE(player.Find("OfflineEarnIcon"));
    // Calculating again without a new absence must add nothing. Nor may going back 500 seconds and
    // forward again, so the total stays at 61.
    OfflineEarnings::Instance()->CalculateOfflineEarn();
    Leave(player, -500);
    Leave(player, 500);
    EXPECT_EQ(Seconds(), 61);

    player.Wait(30).Quit().Away(1000);
    player.Relaunch();
    EXPECT_NEAR(Seconds(), 1061, 3);

    // The time passes while paused and the game then quits without resuming. The thousand seconds
    // must still count, once: 1061 becomes about 2061.
    player.Pause().Away(1000).Quit();
    player.Relaunch();
    EXPECT_NEAR(Seconds(), 2061, 5);
}

// Back a day, a month or a year, while the game is closed or paused: the stamp counts as now, so the absences after
// it count at once, and setting the clock right again is no absence.
TEST(OfflineEarnings, AClockSetBackLocksNothingAndSettingItRightEarnsNothing) {
    constexpr double kDay = 24 * 3600;
    for (const double shift : {-kDay, -31 * kDay, -365 * kDay}) {
        Player player{Saves::AfterTutorial()};
        player.Wait(30).Quit().Away(shift);
        player.Relaunch();
        EXPECT_LT(Seconds(), 5) << shift;
        player.Wait(30).Quit().Away(600);
        player.Relaunch();
        EXPECT_NEAR(Seconds(), 600, 5) << shift;

        const int before = Seconds();
        Leave(player, shift);
        // The clock is still set back here. The two minutes paused count at once, not only after
        // the clock has caught up with the old stamp.
        player.Pause().Wait(120).Resume().Frames(1);
        EXPECT_NEAR(Seconds(), before + 120, 2) << shift;
        player.Wait(61);
        Leave(player, -shift);
        EXPECT_NEAR(Seconds(), before + 120, 2) << shift;
    }
}

TEST(OfflineEarnings, ATimeAwayStoredBelowNoneCountsFromNone) {
    Player player{Saves::AfterTutorial().WithInt("Velvaro_LastEarnSeconds", -1'000'000)};
    Leave(player, 600);
    // Adding 600 to the stored value would leave a large negative total. It is taken as 0 instead,
    // and the log names the key under which the damaged value is kept.
    EXPECT_NEAR(Seconds(), 600, 2);
    EXPECT_TRUE(player.log.Has("Velvaro_LastEarnSeconds_DAMAGED"));
}

TEST(OfflineEarnings, WholeMinutesArePaidUpToTheCap) {
    Player player{Saves::AfterTutorial()};
    // 125 seconds hold two whole minutes; the remaining 5 are not shown.
    Leave(player, 125);
    SetSkills(player, 4, 60);
    player.Tap("OfflineEarnIcon");
    EXPECT_TRUE(player.Sees("2分鐘 / 60分鐘") && player.Sees("當前收益：4喵幣/分鐘"));
    player.Back().Wait(.5);

    // Three hours are far beyond the limit of 60 minutes, so 60 times 4 gives 240 coins.
    Leave(player, 3 * 3600);
    EXPECT_TRUE(player.Sees("240"));
    player.Tap("OfflineEarnIcon").Tap("領取").Wait(2);
    EXPECT_FALSE(player.Find("OfflineEarnIcon") || player.Find("CatCoin"));
    // Read after a relaunch, so the coins must have been stored and the time paid for must not
    // come back.
    EXPECT_EQ(player.Relaunch().Coins(), 240);
    EXPECT_LT(Seconds(), 5);
}

TEST(OfflineEarnings, WithoutSkillsNothingIsPaidAndTheTimeIsKept) {
    Player player{Saves::AfterTutorial()};
    Leave(player, 600);
    SetSkills(player, 0, 0);
    player.Tap("OfflineEarnIcon").Tap("領取");
    EXPECT_TRUE(player.Sees("沒有累積時間"));
    // A claim that pays nothing must not use up the time, which can still be paid once there are
    // skills.
    EXPECT_EQ(Seconds(), 600);
    EXPECT_EQ(player.Coins(), 0);
}

}  // namespace
}  // namespace velvaro
