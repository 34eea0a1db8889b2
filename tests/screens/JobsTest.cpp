/*
 * Hires, upgrades and swaps the cats that work in the cafe, by way of the employee screen. The
 * tests tap through that screen and then compare three things: the job's list of cats, what the
 * screen shows and the look of the cat at work. The looks are compared by the name of the head
 * part, which HeadOf builds from the cat's data and Part reads from the scene. Relaunches show
 * that the changes were saved.
 */
#include "support/app/CatSight.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using CatSight::AtWork;
using CatSight::Part;
using enum JobType;

constexpr int kJobsMission = 9;

Job& JobOf(Player& player, JobType type) {
    return *player.Data().JobData().GetJob(type);
}

// A job stores serials of cats and not the cats, so the lookup takes two steps. An empty position
// throws, which ends the test there.
Cat& CatAt(Player& player, JobType type, int position = 0) {
    return *player.Data().CatData().GetCat(JobOf(player, type).Cats.at(position));
}

std::string HeadOf(const Cat& cat) {
    return fmt::format("head_{}_{}", cat.BodyType(), static_cast<int>(cat.BodyShape()));
}

// Stops when the recruit is on show and the hint to go on has appeared, but does not tap it. The
// relaunch test quits at this very point.
void PlayTutorialUpToTheRecruit(Player& player) {
    player.Tap("MissionButton").Tap("前往").Tap("EmployeeButton");
    player.ReadOn().Tap("UnlockButton").Tap("ConfirmButton").Until("點一下繼續");
}

TEST(Jobs, TheTutorialHiresTheFirstWaiterAndCompletesItsMission) {
    for (const Vec2 window : {Screen::kDesignSize, Vec2{1920, 1080}}) {
        Player player{Saves::AfterTutorial().AtMission(kJobsMission), window};
        PlayTutorialUpToTheRecruit(player);
        player.Tap("點一下繼續").Until("真是個有精神").Back().ReadOn().Tap("Waiter_1");
        player.Until("店裡的貓咪").ReadOn().Back().Tap("EmployeeLayer/CloseButton").ReadOn();

        EXPECT_TRUE(player.Data().GuideMissionData().TryMissionCompleted());
        EXPECT_EQ(Part(AtWork(Waiter), "head"), HeadOf(CatAt(player, Waiter)));
        EXPECT_TRUE(player.CanTap("UpgradeButton"));
        EXPECT_TRUE(player.Back().Wait(.5).CanTap("EmployeeButton"));
    }
}

TEST(Jobs, ARelaunchInTheTutorialLeavesAWayOn) {
    Player player{Saves::AfterTutorial().AtMission(kJobsMission)};
    // The unlock dialog is open but not confirmed at the first relaunch, so nothing was hired and
    // the tutorial has to be playable from its start.
    player.Tap("EmployeeButton").ReadOn().Tap("UnlockButton");
    PlayTutorialUpToTheRecruit(player.Relaunch());

    // The second relaunch comes before the recruit's show is tapped away. The hire must count
    // already, or the mission could not be finished.
    EXPECT_TRUE(player.Relaunch().Data().GuideMissionData().TryMissionCompleted());
    EXPECT_TRUE(player.Tap("EmployeeButton").CanTap("Waiter_1"));
}

TEST(Jobs, HiringTakesThePriceAndPutsTheCatToWork) {
    Player player{Saves::AllFeaturesOpen().WithCoins(399)};
    player.Tap("EmployeeButton").Tap("廚師").Tap("400 解鎖").Tap("確認");
    EXPECT_TRUE(player.Sees("喵幣不足！"));
    EXPECT_TRUE(JobOf(player, Chef).Cats.empty());

    // Adds the one coin that was missing from the 400. The dialog is still open after the refusal,
    // so the same button now succeeds.
    player.Data().ProfileData().AddMoney(1, "test");
    player.Tap("確認").Tap("點一下繼續", 10).Wait(3);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_TRUE(player.Sees(CatAt(player, Chef).Name()));
    EXPECT_TRUE(player.Sees("7500 招聘"));
    EXPECT_FALSE(player.Find("Chef_3"));
    EXPECT_EQ(Part(AtWork(Chef), "head"), HeadOf(CatAt(player, Chef)));
    player.Relaunch();
    EXPECT_EQ(Part(AtWork(Chef), "head"), HeadOf(CatAt(player, Chef)));
}

TEST(Jobs, APositionStaysLockedUntilItsFacilityIsBought) {
    Player player{Saves::AllFeaturesOpen().WithCoins(9000)};
    player.Tap("EmployeeButton");
    EXPECT_TRUE(player.Sees("尚未解鎖"));
    // The position is locked, so the tap goes to its place on the screen and must not bring up the
    // dialog to hire.
    EXPECT_FALSE(player.TapAt(player.CenterOf("Waiter_2")).Sees("再想想"));

    player.Data().FacilityInfo().BuyFacility(*player.Data().FacilityInfo().Find("L_bar_001"));
    // The facility was bought in the data while the screen was open. Going to another job and back
    // makes the screen show the position anew.
    player.Tap("廚師").Tap("服務生").Tap("Waiter_2").Tap("再想想");
    EXPECT_TRUE(player.CanTap("2500 招聘"));
    EXPECT_EQ(JobOf(player, Waiter).Cats.size(), 1);
}

TEST(Jobs, LevelsUpAsFarAsTheCoinsAndTheTableGo) {
    Player player{Saves::AllFeaturesOpen().WithCoins(300)};
    // The 300 coins pay for the first upgrade only, and the 800 of the next are refused. Level 1
    // after the relaunch means one step was taken.
    player.Tap("EmployeeButton").Tap("300 升級").Tap("800 升級");
    EXPECT_TRUE(player.Sees("喵幣不足！"));
    EXPECT_TRUE(player.Sees("20►30"));
    EXPECT_TRUE(player.Sees("服務生移動速度+12%"));
    EXPECT_EQ(JobOf(player.Relaunch(), Waiter).Level, 1);

    player.Data().ProfileData().AddMoney(200'000, "test");
    player.Tap("EmployeeButton");
    // Eight more taps lead to the end of the table, where the button and the arrow to a next value
    // disappear.
    for (int level = 2; level < 10; ++level) player.Tap("UpgradeButton");
    EXPECT_FALSE(player.Find("UpgradeButton"));
    EXPECT_TRUE(player.Sees("190"));
    EXPECT_FALSE(player.Sees("►"));
}

TEST(Jobs, ChoosingAWorkingCatSwapsTheTwo) {
    Player player{Saves::AllFeaturesOpen().WithStaff({Chef})};
    const int waiter = CatAt(player, Waiter).Serial();
    const int chef = CatAt(player, Chef).Serial();
    // With equal heads the checks after the swap could not tell the two cats apart.
    ASSERT_NE(HeadOf(CatAt(player, Waiter)), HeadOf(CatAt(player, Chef)));

    // Leaving the list without a choice must keep the waiter in place.
    player.Tap("EmployeeButton").Tap("Waiter_1").Back().Wait(.5);
    EXPECT_EQ(CatAt(player, Waiter).Serial(), waiter);

    // The chosen cat already has a job, so the two trade places and neither job is left empty.
    player.Tap("Waiter_1").Tap(fmt::format("Cat{}", chef)).Wait(.5);
    EXPECT_TRUE(player.Sees(CatAt(player, Waiter).Name()));
    EXPECT_EQ(Part(*player.Find("Waiter_1"), "head"), HeadOf(CatAt(player, Waiter)));
    for (const JobType job : {Waiter, Chef}) EXPECT_EQ(Part(AtWork(job), "head"), HeadOf(CatAt(player, job)));
    player.Relaunch();
    EXPECT_EQ(CatAt(player, Waiter).Serial(), chef);
    EXPECT_EQ(CatAt(player, Chef).Serial(), waiter);
}

TEST(Jobs, OpensOnTheJobThatTheMissionAsksFor) {
    Player player{Saves::AllFeaturesOpen().AtMission(11)};
    EXPECT_TRUE(player.Tap("MissionButton").Tap("前往").Sees(JobOf(player, Cashier).Content));
}

}  // namespace
}  // namespace velvaro
