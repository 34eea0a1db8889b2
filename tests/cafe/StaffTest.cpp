/*
 * Lets a simulated player run the cafe and checks what the employees do: which animation plays and
 * for how long, where they stand, and which work they take or give up. Each test builds a save,
 * starts a player from it and waits until a table or an employee reaches the state it needs. The
 * stored bill serial serves as the count of finished checkouts. Random outcomes are rigged just
 * before the touch that draws them, so the order of the rigging is part of the setup.
 */
#include <gtest/gtest.h>

#include "Figures.h"
#include "cafe/CafeLinks.h"
#include "cafe/kitchen/KitchenManager.h"
#include "data/merge/MergeStore.h"
#include "engine/core/Clock.h"
#include "engine/scene/Stage.h"
#include "platform/StoredSettings.h"

namespace velvaro::figures {
namespace {

// With the bill skip set to 1 a checkout pays without waiting for the player to accept a bill, so
// staff can finish a visit alone. An empty list leaves the table to the player.
Save OneTable(std::vector<JobType> staff = {JobType::Waiter, JobType::Cashier}) {
    return Saves::AfterTutorial().WithStaff(std::move(staff)).WithInt("Velvaro_BillSkip", 1);
}

int Bills() {
    return StoredSettings::GetInt(TableManager::PREFS_KEY_BILL_SERIAL, 0);
}

// Waits for the animation to begin, checks that the employee stands at the serve point and faces
// right, then times it until another one plays. It only looks forward, so calls must follow the
// order of the visit; a missed animation would be awaited in the next one.
double SecondsOf(Player& player, const Staff& employee, std::string_view animation) {
    UntilPlaying(player, employee, animation);
    EXPECT_LT(glm::distance(employee.GetNode().Position(), FirstTable().ServePoint()), 1);
    EXPECT_EQ(employee.Skeleton().ScaleX(), Role::kRight);
    const double start = Clock::Time();
    player.Until([&] { return employee.GetCurrentPlayAnimationName() != animation; });
    return Clock::Time() - start;
}

TEST(Staff, SeeAVisitThroughAndReturnToTheirPlaces) {
    Player player{OneTable()};
    const GameManager& hub = *GameManager::Instance();
    const Staff& waiter = EmployeeOf(JobType::Waiter);
    const Staff& cashier = EmployeeOf(JobType::Cashier);

    // Only the order takes longer with more seats; checkout and cleaning last the same at every
    // table.
    const double ordering = SecondsOf(player, waiter, "ani_e_order");
    EXPECT_NEAR(ordering, hub.OrderTime * FirstTable().CurrentTotalSeats, .05);
    EXPECT_NEAR(SecondsOf(player, cashier, "ani_e_checkout"), hub.CheckoutTime, .05);
    EXPECT_NEAR(SecondsOf(player, waiter, "ani_e_clean"), hub.ClearTime, .05);
    EXPECT_EQ(Bills(), 1);
    EXPECT_LT(glm::distance(cashier.GetNode().Position(), cashier.StandByPosition), 1);
    EXPECT_EQ(cashier.Skeleton().ScaleX(), Role::kLeft);
}

TEST(Staff, ANewWaiterTakesWaitingWorkAndTurnsBackWhenThePlayerDoesIt) {
    Player player{OneTable({}).WithCoins(1000)};
    LookAt(player, FocusLocation::IndoorArea);
    player.Until([] { return !Guests(RoleActionType::WaitingOrder).empty(); });
    player.Data().JobData().Unlock(*player.Data().JobData().GetJob(JobType::Waiter));
    Staff& waiter = EmployeeOf(JobType::Waiter);
    EXPECT_EQ(waiter.ActionType(), RoleActionType::Order);

    // Staying at 0 shows that the waiter never began the order, although the table went on to eat:
    // the tap alone served it.
    int started = 0;
    GameManager::Instance()->StaffManager->OnTableStartOrder.Connect(&waiter, [&](int) { ++started; });
    player.TapAt(player.CenterOf("TableHint1"));
    EXPECT_FALSE(waiter.IsBusy());
    UntilTableIs(player, TableStatus::Eating);
    EXPECT_EQ(started, 0);
}

// The cashier has billed the table once, and slacks while its second party waits to pay.
void QueueSecondCheckout(Player& player) {
    // Passing through NeedClean first makes the next wait find the second party, since the first
    // one has eaten already. The slacking must begin before that party wants to pay, or the
    // cashier would take the checkout. A failed ASSERT here leaves this helper, not the test that
    // calls it.
    UntilTableIs(player, TableStatus::NeedClean);
    UntilTableIs(player, TableStatus::Eating);
    StartSlacking(EmployeeOf(JobType::Cashier));
    UntilTableIs(player, TableStatus::Checkout);
    ASSERT_EQ(EmployeeOf(JobType::Cashier).NowMoyuType(), Staff::MoyuType::Moyuing);
}

TEST(Staff, ASecondBartenderMixesAsSoonAsItIsHired) {
    Player player{Saves::AllFeaturesOpen().WithStaff({JobType::Bartender}).WithCoins(1'000'000)};
    const OrderMenuDetailData* drink = player.Data().OrderMenuData().GetCraftableList(OrderMenuGroup::Drink).front();
    GameManager& hub = *GameManager::Instance();
    hub.KitchenManager->Order(1, {drink, drink});
    player.Frames(5);
    player.Data().JobData().Unlock(*player.Data().JobData().GetJob(JobType::Bartender));
    player.Frames(2);
    for (const int slot : {0, 1}) {
        EXPECT_EQ(EmployeeOf(JobType::Bartender, slot).GetCurrentPlayAnimationName(), "ani_e_shake") << slot;
    }
    const auto& places = hub.CookingChefDict.Places(JobType::Bartender);
    // The first half is needed because two places without a facility would also compare equal.
    EXPECT_TRUE(places.at(1).Facility() && places[1].Facility() == places[0].Facility());
}

TEST(Staff, ASkipWithdrawsTheQueuedCheckoutOfATableThatWasBilledBefore) {
    Player player{OneTable()};
    LookAt(player, FocusLocation::IndoorArea);
    QueueSecondCheckout(player);
    // The player pays for the table while the cashier slacks. Slacking ends after 15 seconds, so a
    // wait of 20 gives the cashier time to turn to the queue; a checkout left in it would add a
    // third bill or keep the cashier busy.
    player.Tap("TableHint1").Wait(20);
    EXPECT_EQ(Bills(), 2);
    EXPECT_FALSE(EmployeeOf(JobType::Cashier).IsBusy());
}

TEST(Staff, ACashierWhoStopsSlackingTakesTheWaitingCheckout) {
    Player player{OneTable()};
    QueueSecondCheckout(player);
    player.Until([] { return Bills() == 2; }, 20);
}

TEST(Slacking, LastsFifteenSecondsAndCannotStartAgainForFive) {
    Player player{OneTable({JobType::Cashier})};
    Staff& cashier = EmployeeOf(JobType::Cashier);
    StartSlacking(cashier);
    player.Wait(14.9);
    EXPECT_TRUE(cashier.IsBusy());
    // A new target does not interrupt slacking, so the action stays Moyu.
    cashier.SetNewTarget({50, 20}, RoleActionType::Checkout);
    EXPECT_EQ(cashier.ActionType(), RoleActionType::Moyu);
    player.Wait(.2);
    EXPECT_FALSE(cashier.IsBusy());
    EXPECT_EQ(cashier.GetCurrentPlayAnimationName(), "ani_e_c_idle");
    // The time is now about 15.1 and this brings it to 19.9, just inside the cooldown that runs
    // from 15 to 20; the next wait passes its end.
    player.Wait(4.8);
    EXPECT_EQ(cashier.NowMoyuType(), Staff::MoyuType::MoyuCoolDown);
    player.Wait(.2);
    EXPECT_EQ(cashier.NowMoyuType(), Staff::MoyuType::None);
}

TEST(Slacking, ATapStartlesAndMayEndIt) {
    Player player{OneTable({JobType::Cashier})};
    LookAt(player, FocusLocation::IndoorArea);
    Staff& cashier = EmployeeOf(JobType::Cashier);
    const Node& icon = *cashier.GetNode().Find("MoyuIcon");
    for (const bool stops : {false, true}) {
        if (!stops) StartSlacking(cashier);
        // A touch draws twice: the first draw decides whether an item drops, the second whether
        // the slacking ends. The second round carries on the slacking that survived the first, so
        // it does not start its own.
        Random::Rig(kMiss);
        Random::Rig(stops ? kHit : kMiss);
        cashier.TouchTouch();
        EXPECT_EQ(cashier.GetCurrentPlayAnimationName(), "ani_e_moyu_touch");
        EXPECT_FALSE(icon.ActiveSelf());
        player.Wait(1);
        EXPECT_EQ(cashier.GetCurrentPlayAnimationName(), stops ? "ani_e_c_idle" : "ani_e_moyu");
        EXPECT_EQ(icon.ActiveSelf(), !stops);
        EXPECT_EQ(player.CanTap("TouchCollider"), !stops);
    }
    player.Wait(5);
    StartSlacking(cashier);
    player.TapAt(player.CenterOf("TouchCollider"));
    EXPECT_EQ(cashier.GetCurrentPlayAnimationName(), "ani_e_moyu_touch");
}

void DropItem(Player& player) {
    LookAt(player, FocusLocation::IndoorArea);
    StartSlacking(EmployeeOf(JobType::Waiter));
    Random::Rig(kHit);
    EmployeeOf(JobType::Waiter).TouchTouch();
}

TEST(Slacking, ADroppedItemCanBePickedUpOnceItHasLandedAndFliesToTheBoard) {
    Player player{Saves::AllFeaturesOpen()};
    CafeLinks& links = CafeLinks::Instance();
    links.MainGameOverlayUI = links.SynthesisButton = GamePoints::Instance()->UIMainHintRoot;
    int arrivals = 0;
    links.OnSynthesisButtonPressed.Connect(GameManager::Instance(), [&] { ++arrivals; });
    DropItem(player);

    player.TapAt(player.CenterOf("pfTouchItem"));
    EXPECT_EQ(StoredSettings::GetString(MergeStore::KEY_NEW), "");
    player.Wait(.3);
    // The place is read once, because the first tap may take the item away. The second tap hits
    // the same spot and must not collect it again, which would make two arrivals.
    const Vec2 item = player.CenterOf("pfTouchItem");
    player.TapAt(item).TapAt(item).Wait(2);
    EXPECT_EQ(StoredSettings::GetString(MergeStore::KEY_NEW).size(), 2u);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Stage::Current().Root().Search("pfTouchItem") || Stage::Current().Root().Search("TouchItem"));
}

TEST(Slacking, AnItemThatTheBoardHasNoRoomForStaysForItsMinute) {
    Player player{Saves::AllFeaturesOpen()};
    while (MergeStore::AddFragment(1, 1)) {
    }
    DropItem(player);
    // The message may take up to a second, so the item is between 58.3 and 59.3 seconds old at the
    // first check and between 60.3 and 61.3 at the second, on either side of its minute.
    player.Wait(.3).TapAt(player.CenterOf("pfTouchItem")).Until("倉庫已滿", 1).Wait(58);
    EXPECT_TRUE(player.Find("pfTouchItem"));
    EXPECT_FALSE(player.Wait(2).Find("pfTouchItem"));
}

}  // namespace
}  // namespace velvaro::figures
