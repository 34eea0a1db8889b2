/*
 * Buys and changes facilities through the shop and checks the coins, the pieces standing in the
 * cafe, the camera and the list's position. Most tests open the shop by its button, as a player
 * does. OpenShop instead pushes the layer from code and hands back its list, which the tests then
 * scroll to a given item. A purchase goes through the data and replaces a node in the cafe, so the
 * checks look at both, and some repeat after a relaunch to see that it was saved.
 */
#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "cafe/facilities/FacilityItem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "screens/facility/FacilityGroupFancyListView.h"
#include "screens/facility/FacilityLayer.h"
#include "screens/main/MainGameUI.h"
#include "support/app/Player.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// Any pushed layer counts, so this is only meaningful where no other screen can be open.
bool IsShopOpen() {
    return !PushScene::Instance()->Layers().empty();
}

// Facility nodes carry the variant's id as their name, so finding the name under the game's node
// means that this variant is placed.
bool StandsInCafe(std::string_view id) {
    return GameManager::Instance()->GetNode().Search(id) != nullptr;
}

// As the mission guide does it.
Task<Ref<FacilityGroupFancyListView>> PushShop(FocusLocation tab) {
    const Ref<Node> layer = co_await PushScene::LoadPushLayerAsync("UILayer/FacilityLayer");
    auto& shop = layer->Require<FacilityLayer>();
    // The tab is set while the layer is loaded but not yet pushed, so the shop comes up on the
    // right area.
    shop.SetFacilityLayerTab(tab);
    PushScene::PushLayer(layer);
    co_return &shop.List();
}

Ref<FacilityGroupFancyListView> OpenShop(Player& player, FocusLocation tab) {
    auto opening = PushShop(tab);
    // The loading only moves on while frames run, so the player has to keep running until the task
    // is done. Result is read after that.
    player.Until([&] { return opening.IsDone(); });
    return opening.Result();
}

TEST(FacilityShop, RefusesWhatThePlayerCannotAfford) {
    // One coin less than the 400 that the piece costs, so this is the closest refusal. The
    // relaunch shows that neither a charge nor the ownership was saved.
    Player player{Saves::AfterTutorial().WithCoins(399)};
    player.Tap("設施").Tap("L_twotable2_001").Tap("BuyButton");
    EXPECT_TRUE(player.Sees("喵幣不足！"));
    EXPECT_TRUE(IsShopOpen());
    EXPECT_EQ(player.Relaunch().Coins(), 399);
    EXPECT_FALSE(player.Data().FacilityInfo().Find("L_twotable2_001")->Owned());
}

TEST(FacilityShop, APurchaseShowsInTheCafeAtOnceAndUnlocksTheNextVariant) {
    for (const Vec2 size : {Screen::kDesignSize, Player::kTallScreen, Vec2{1400, 700}}) {
        Player player{Saves::AfterTutorial().WithCoins(400), size};
        // Goes to the kitchen first, so that the camera's return to the lobby after the purchase
        // is a real move.
        player.Tap("場景").Tap("廚房").Tap("設施");
        EXPECT_TRUE(player.Sees("烤箱")) << "it opens on the camera's area";
        player.Tap("大廳").Tap("L_twotable2_002");
        EXPECT_TRUE(player.Sees("解鎖條件:\n原木小方桌"));
        // A locked variant names the piece it depends on and offers no button to buy it.
        EXPECT_FALSE(player.Find("BuyButton"));

        player.Back().Tap("L_twotable2_001").Tap("BuyButton");
        EXPECT_FALSE(IsShopOpen());
        EXPECT_EQ(CameraManager::Instance()->NowLocation(), FocusLocation::IndoorArea);
        EXPECT_TRUE(StandsInCafe("L_twotable2_001"));

        EXPECT_EQ(player.Relaunch().Coins(), 0);
        player.Tap("設施").Tap("L_twotable2_002");
        EXPECT_EQ(player.Find("BuyButton")->GetInChildren<Text>()->GetText(), "5600");
    }
}

TEST(FacilityShop, ChangingIsFreeAndTheVariantInUseDoesNothing) {
    Player player{Saves::AfterTutorial().WithFacilities({"L_twotable1_002"}).WithCoins(50)};
    // The path names the shop's layer because the piece standing in the cafe has the same name.
    // Tapping the button for the variant in use must neither close the shop nor cost anything.
    player.Tap("設施").Tap("FacilityLayer/L_twotable1_002").Tap("BuyButton");
    EXPECT_TRUE(IsShopOpen());
    player.Tap("CloseInfoButton").Tap("更換").Tap("BuyButton").Wait(1);
    EXPECT_TRUE(StandsInCafe("L_twotable1_001") && !StandsInCafe("L_twotable1_002"));
    EXPECT_EQ(player.Coins(), 50);
}

// Whether a cook place's station shows the work, its progress and, on the island, the dish.
struct StationSight {
    bool working = false;
    bool progress = false;
    bool dish = false;
    bool operator==(const StationSight&) const = default;
    friend void PrintTo(const StationSight& sight, std::ostream* out) {
        *out << "{working " << sight.working << ", progress " << sight.progress << ", dish " << sight.dish << "}";
    }
};

// The station must have a facility with the nodes Work and Progress. Food may be missing, in which
// case no dish is reported. The place is asked for its facility on every call, so after a purchase
// this looks at the new piece.
StationSight SightOf(const CookingChef& place) {
    const Node& station = place.Facility()->GetNode();
    const Node* dish = station.Search("Food");
    return {.working = station.Search("Work")->Require<SkeletonAnimation>().CurrentAnimationName() == "ani_play",
            .progress = station.Search("Progress")->ActiveSelf(),
            .dish = dish && dish->Require<SpriteRenderer>().GetSprite()};
}

TEST(FacilityShop, AStationBoughtWhileItCooksGoesOnShowingTheWork) {
    Player player{Saves::LateGame()};
    KitchenStations& stations = GameManager::Instance()->CookingChefDict;
    const struct {
        const char* id;
        JobType job;
        size_t firstPlace, count;
        bool dish;
    } cases[] = {{"K_oven_002", JobType::Chef, 0, 1, false},
                 {"K_island_002", JobType::Chef, 1, 3, true},
                 {"L_coffee_002", JobType::Bartender, 0, 1, false}};
    player.Tap("場景").Tap("廚房");
    for (const auto& [id, job, firstPlace, count, dish] : cases) {
        SCOPED_TRACE(id);
        const auto places = stations.Places(job) | std::views::drop(firstPlace) | std::views::take(count);
        const auto cooking = [&] { return std::ranges::count_if(places, &CookingChef::IsCooking); };
        player.Tap("設施");
        // The shop opens on the kitchen, where the camera is, but the coffee machine is sold under
        // the lobby.
        if (job == JobType::Bartender) player.Tap("大廳");
        // Scrolls until the item can be tapped, at most five times, so a missing item fails at the
        // tap and does not loop forever.
        for (int drag = 0; drag < 5 && !player.CanTap(id); ++drag) player.Drag({288, 200}, {288, 500}, 1).Wait(.5);
        player.Tap(id);
        player.Until([&] { return cooking() > 0; }, 300, "a dish");
        // Bought while a dish is cooking. The wait ends when the first place points to a node of
        // the new variant, as the replacement need not be there in the frame of the tap.
        player.TapAt(*player.TapPoint("BuyButton")).Until([&] {
            const Ref<FacilityItem>& station = places.front().Facility();
            return station && station->GetNode().Path().find(id) != std::string::npos;
        });
        // Without this the checks below could pass on idle stations that show nothing.
        ASSERT_GT(cooking(), 0) << "the dish was done before the piece was replaced";
        for (const CookingChef& place : places) {
            const bool busy = place.IsCooking();
            EXPECT_EQ(SightOf(place), (StationSight{busy, busy, busy && dish}));
        }
        // A purchase may raise the star level.
        if (player.Wait(2).Sees("點一下繼續")) player.Tap("點一下繼續").Wait(3);
    }
}

TEST(FacilityShop, ReturnsToTheLastRowUntilAnotherTabIsShown) {
    Player player{Saves::AfterTutorial()};
    player.Tap("設施").Drag({288, 200}, {288, 700}, 2).Wait(1);
    EXPECT_FALSE(player.Sees("吧台椅子"));
    // The first Back closes the item's details and the second the shop, which leaves the list
    // scrolled down.
    player.Tap("L_bar_002").Back().Back();
    ASSERT_FALSE(IsShopOpen());
    player.Tap("設施");
    EXPECT_TRUE(player.CanTap("L_bar_002") && !player.Sees("雙人桌椅1"));
    // Showing another tab gives up the remembered row, so the lobby starts again at its first one.
    EXPECT_TRUE(player.Tap("店外").Tap("大廳").Sees("雙人桌椅1"));
}

TEST(FacilityShop, TheGuideLeadsToEveryFacilityOnSale) {
    Player player{Saves::AfterTutorial()};
    for (const auto& [group, tab] : {std::pair{FacilityGroup::Lobby, FocusLocation::IndoorArea},
                                     {FacilityGroup::Kitchen, FocusLocation::Kitchen},
                                     {FacilityGroup::Outside, FocusLocation::OutsideArea},
                                     {FacilityGroup::Terrace, FocusLocation::OutdoorArea}}) {
        const auto list = OpenShop(player, tab);
        for (const FacilityData* facility : player.Data().FacilityInfo().DataObjects().at(group)) {
            if (!facility->Show()) continue;
            // The scroll also opens the item's details, which show its name. Back closes them, and
            // the row itself must then be within reach.
            list->ScrollToFacilityItem(facility->Id(), true, true);
            EXPECT_TRUE(player.Wait(.5).Sees(facility->Name())) << facility->Id();
            EXPECT_TRUE(player.Back().CanTap("FacilityLayer/" + facility->Id())) << facility->Id();
        }
        player.Back();
    }
}

TEST(FacilityShop, TheGuideHearsOfPurchasesAndNeverLeavesTheShopBlocked) {
    Player player{Saves::AfterTutorial()};
    std::vector<bool> heard;
    const auto callback = [&](bool bought) { heard.push_back(bought); };
    const auto list = OpenShop(player, FocusLocation::OutdoorArea);
    // These two requests cannot be met, the first for its type and the second for its id. Each
    // must still call back with false, or the guide would wait forever.
    list->ScrollToFacilityItem("S_fountain_001", true, true, callback);
    player.Wait(1);
    list->ScrollToFacilityItem("S_floor_009", true, false, callback);
    EXPECT_TRUE(player.log.Has("S_fountain_001 type not found") && player.log.Has("S_floor_009 not found"));

    list->ScrollToFacilityItem("S_floor_002", true, true, callback);
    // The first tap fails for lack of money and must not be reported. After the coins are added
    // the second one succeeds and gives the only true.
    player.Wait(.5).Tap("BuyButton");
    player.Data().ProfileData().AddMoney(1'000'000, "test");
    player.Tap("BuyButton");
    EXPECT_THAT(heard, ElementsAre(false, false, true));
    EXPECT_EQ(CameraManager::Instance()->NowLocation(), FocusLocation::IndoorArea)
        << "the terrace does not call the camera";
}

TEST(FacilityShop, InTheTutorialOnlyCleaningClosesIt) {
    Player player{Saves::AfterTutorial()};
    // Set after the launch and before the shop opens, so the shop comes up in its tutorial form,
    // where the back key and the items do nothing.
    player.Data().ProfileData().SetNewbie(true);
    std::vector<int> reports;
    MainGameUI::Instance()->NewbieProgressAction = [&](int report) { reports.push_back(report); };
    OpenShop(player, FocusLocation::IndoorArea);
    player.Wait(.5).Back();
    EXPECT_TRUE(IsShopOpen());
    EXPECT_FALSE(player.CanTap("L_twotable2_001"));
    player.Tap("開始打掃");
    EXPECT_FALSE(IsShopOpen());
    // Exactly one report, with the value 2. The Back that was refused must not have sent one.
    EXPECT_THAT(reports, ElementsAre(2));
}

}  // namespace
}  // namespace velvaro
