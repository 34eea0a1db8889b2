/*
 * Follows a table through order, meal, bill and cleaning, and checks that dishes, coins and status
 * agree at each point. Most visits are either served by hand through the hints on screen or left
 * to the staff of a fuller save. Replacing furniture in the middle of a visit creates new objects,
 * so tests ask for the first table or the counter again after each swap. The last test leaves the
 * cafe to random interference while an audit watches it.
 */
#include "cafe/Audit.h"
#include "cafe/Meddler.h"
#include "cafe/facilities/KitchenPieces.h"
#include "cafe/kitchen/PickPlate.h"

namespace velvaro {
namespace {

using namespace figures;
using enum TableStatus;

// Changes the piece through the catalogue, as a purchase would, and leaves the replacement in the
// scene to the running game. It also runs for pieces already owned, since one test swaps back and
// forth between two tables.
void Swap(std::string_view id) {
    FacilityInfo& catalogue = DataModal::Instance().FacilityInfo();
    catalogue.BuyFacility(id);
    catalogue.DidChangeSkin(*catalogue.Find(id));
}

void TapWhenShown(Player& player, FocusLocation area, std::string_view hint) {
    LookAt(player, area);
    player.Until([&] { return player.CanTap(hint); }, 120, hint).Tap(hint);
}

// The name of the dish that a spot on the first table shows; empty when it shows none.
std::string DishOn(std::string_view spot) {
    const Sprite* dish = FirstTable().GetNode().Search(spot)->Require<SpriteRenderer>().GetSprite();
    return dish ? dish->name : "";
}

// Without staff, up to the meal. Gives its profit.
int ServeByHand(Player& player) {
    // The taps must keep this order, as each hint appears only once the step before is done. The
    // food button is shown indoors but takes the camera to the kitchen, where the meal is handed
    // out.
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Order");
    TapWhenShown(player, FocusLocation::IndoorArea, "DrinkHint");
    TapWhenShown(player, FocusLocation::IndoorArea, "FoodReadyButton");
    EXPECT_EQ(CameraManager::Instance()->NowLocation(), FocusLocation::Kitchen);
    TapWhenShown(player, FocusLocation::Kitchen, "EatHint");
    EXPECT_FALSE(player.Find("FoodReadyButton") || player.Find("EatHint") || player.Find("DrinkHint"));
    EXPECT_EQ(FirstTable().CurrentStatus, Eating);
    int profit = 0;
    for (const auto* dish : FirstTable().TotalOrderFoods) profit += dish->Profit();
    return profit;
}

TEST(TableService, ThePlayerCanSeeAVisitThroughAloneAndIsPaidWhenTheBillCloses) {
    Player player{Saves::AfterTutorial()};
    const int profit = ServeByHand(player);
    EXPECT_THAT(DishOn("Food1"), testing::StartsWith("Food_"));
    EXPECT_THAT(DishOn("Drink1"), testing::StartsWith("Drink_"));
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Checkout");
    EXPECT_TRUE(player.Sees("單號：1"));
    EXPECT_TRUE(player.Sees(fmt::format("利潤：{}", profit)));
    // An open bill pays nothing yet; the coins come with the tap that accepts it.
    EXPECT_EQ(player.Coins(), 0);
    player.Tap("收下");
    EXPECT_GE(player.Coins(), profit);

    player.Tap("TableHint1/Clean").Wait(GameManager::Instance()->ClearTime - 1);
    EXPECT_EQ(FirstTable().CurrentStatus, NeedCleaning);
    EXPECT_TRUE(player.Find("FxTableClean"));
    player.Wait(1);
    // The next party may already have sat down, so the check allows any status up to Ordering and
    // relies on the order of the enumerators.
    EXPECT_LE(FirstTable().CurrentStatus, Ordering);
    EXPECT_FALSE(player.Find("FxTableClean"));
    EXPECT_EQ(DishOn("Food1") + DishOn("Drink1"), "") << "the table is cleared";
}

TEST(TableService, ABillThatIsOpenWhenTheGameQuitsIsPaid) {
    Player player{Saves::AfterTutorial()};
    ServeByHand(player);
    // Worked out before the checkout from the same dishes and the current bonus. The real bill is
    // never accepted, so the relaunch alone has to pay exactly this sum.
    const Bill bill(1, 1, FirstTable().TotalOrderFoods, player.Data().BuffManager().Checkout_Revenue);
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Checkout");
    EXPECT_EQ(player.Relaunch().Coins(), bill.finalProfit);
}

TEST(TableService, WithBillsSkippedCoinsArriveAtOnce) {
    Player player{Saves::AfterTutorial().WithInt(std::string(ProfileData::PREFS_KEY_BILL_SKIP), 1)};
    const int profit = ServeByHand(player);
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Checkout");
    EXPECT_FALSE(player.Sees("單號"));
    EXPECT_GE(player.Coins(), profit);
}

TEST(TableService, TheRevenueBonusIsAWholePercentRoundedUpInCoins) {
    const VirtualTime time;
    const Engine engine(time);
    const OrderMenuDetailData dish({.price = 150, .profit = 101}, {});
    // The factor becomes a whole percent first, with halves going to the even number: 12.5 gives
    // 12 and 37.5 gives 38. Then the coins are rounded up: 101 * 1.12 = 113.12 gives 114, and 101
    // * 1.38 = 139.38 gives 140, where the raw factor 1.375 would give only 139. The float 1.15f
    // lies just below 1.15 and must still count as 15, not 14.
    for (const auto& [revenue, percent, coins] :
         {std::tuple{1.f, 0, 101}, {1.125f, 12, 114}, {1.375f, 38, 140}, {1.15f, 15, 117}}) {
        const Bill bill(1, 1, {&dish}, revenue);
        EXPECT_EQ(bill.percent, percent);
        EXPECT_EQ(bill.finalProfit, coins);
    }
}

TEST(TableService, AMealEndsOnceAndOnTimeWheneverItsTableIsReplaced) {
    for (const bool fading : {false, true}) {
        Player player{Saves::AllFeaturesOpen()};
        int endings = 0;
        GameManager::Instance()->TableManager->OnTableNeedCheckout.Connect(GameManager::Instance(),
                                                                           [&](int) { ++endings; });
        UntilTableIs(player, Eating);
        const double end = Clock::Time() + GameManager::Instance()->EattingTime;
        const Dishes order = FirstTable().TotalOrderFoods;
        // Each wait is measured from the fixed end of the meal, so the swaps cannot shift it. The
        // repeated 5 makes the second wait about zero and replaces a table that has only just
        // arrived, while the old one may still be fading. The fade flag is set anew each time
        // because it belongs to the table being replaced.
        for (const double secondsLeft : {99., 5., 5., .2}) {
            player.Wait(end - secondsLeft - Clock::Time());
            FirstTable().FadeOutUseAnimation = fading;
            Swap(FirstTable().ID == "L_twotable1_001" ? "L_twotable1_002" : "L_twotable1_001");
        }
        UntilTableIs(player, Checkout);
        EXPECT_NEAR(Clock::Time(), end, .1);
        // Leaves time for a replaced table to report the end of the meal a second time.
        player.Wait(2);
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(FirstTable().TotalOrderFoods, order);
        EXPECT_EQ(Stage::Current().Scene().GetAllInChildren<Table>().size(), 1u);
    }
}

TEST(TableService, APartyDoesNotIncludeTheGuestsWhoAreStillLeaving) {
    Player player{Saves::AllFeaturesOpen().WithStaff({JobType::Cashier})};
    Audit audit(player);
    UntilTableIs(player, NeedClean);
    // The party is kept aside because the table's own list passes on to the next guests. At speed
    // .01 these are still walking out when the next party eats.
    const Party slow = FirstTable().SeatCustomers;
    for (Customer* guest : slow) guest->SetSpeed(.01f);
    UntilTableIs(player, Eating);
    for (Customer* guest : slow) EXPECT_EQ(guest->ActionType(), RoleActionType::Leave);
}

TEST(TableService, AReplacedCounterKeepsItsOrdersAndItsHint) {
    Player player{Saves::AfterTutorial()};
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Order");
    player.Until([&] { return player.CanTap("DrinkHint"); });
    Swap("L_pick_002");
    EXPECT_EQ(GameManager::Instance()->DrinkPickItem->ID, "L_pick_002");
    const PickPlate& plate = *GameManager::Instance()->DrinkPickItem->PickPlates.front();
    EXPECT_FALSE(plate.IsHide());
    const Dishes drinks = plate.Foods;
    player.Tap("DrinkHint");
    EXPECT_TRUE(plate.IsHide());
    EXPECT_EQ(FirstTable().TotalOrderFoods, drinks);
}

TEST(TableService, GuestsWithNothingToOrderDoNotBlockTheirTable) {
    Player player{Saves::Empty()
                      .WithFacilities({"L_twotable1_001"})
                      .With([](DataModal& data) { data.ProfileData().SetNewbie(false); })
                      .AtMission(4)};
    TapWhenShown(player, FocusLocation::IndoorArea, "TableHint1/Order");
    UntilTableIs(player, Checkout);
    EXPECT_TRUE(player.log.Has("without a food or a drink recipe"));
}

TEST(TableService, KeepsItsBooksThroughTenMinutesOfMeddling) {
    Player player{Saves::FullCafe()};
    Audit audit(player);
    Meddler(player).PlayFor(600);
    // Guards against a run in which the audit found nothing wrong because hardly anyone came.
    EXPECT_GT(audit.Visits(), 10);
    audit.Close();
}

}  // namespace
}  // namespace velvaro
