/*
 * Runs kitchen departments without a cafe around them. Orders go in through GenerateOrder, cooking
 * time is fed in by hand, and finished orders come back through a callback that notes their tables
 * in sequence. Dummy chefs only record whether they are busy and how many orders they finished.
 */
#include "cafe/kitchen/KitchenDepartment.h"
#include "cafe/kitchen/PickPlate.h"
#include "data/menu/OrderMenuDetailData.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

struct DummyChef : IChef {
    bool IsCooking() const override { return cooking; }
    void Cook(FoodType, const std::string&) override { cooking = true; }
    void OnCookProgress(float, int) override {}
    // The flag is added as 0 or 1, so going idle without a finished order frees the chef and
    // leaves the count alone.
    void Idle(bool isFinished) override {
        cooking = false;
        finishedOrders += isFinished;
    }

    bool cooking = false;
    int finishedOrders = 0;
};

class KitchenTest : public EngineTest {
protected:
    KitchenTest() {
        eat.UseDish = [](int) { return true; };
        eat.DeptOrderReadyCallback = [this](const auto& order) { ready.push_back(order.TableID); };
    }

    // Takes the dishes by value because GenerateOrder removes those it accepts from the list it is
    // given. At least one dish must suit the department, since the result is dereferenced.
    int Order(int tableID, Dishes dishes) { return eat.GenerateOrder(tableID, dishes)->Serial; }
    // Steps of 1/64 second add up without rounding error. Cook(3) makes 192 steps; Cook(.1) makes
    // 7, a little over .1 seconds.
    void Cook(double seconds) {
        for (int step = 0; step < seconds * 64; ++step) eat.Cook(1 / 64.f);
    }
    PickPlate& Plate() { return Make("PickPlate: {}").Require<PickPlate>(); }

    const OrderMenuDetailData bake{{.id = "bake", .type = FoodType::Bake}, {}};
    const OrderMenuDetailData dessert{{.id = "dessert", .type = FoodType::Dessert}, {}};
    const OrderMenuDetailData drink{{.id = "drink", .type = FoodType::Drink}, {}};
    std::array<DummyChef, 4> chefs;
    // Declared after the chefs, whose addresses it receives.
    Kitchen::EatDepartment eat{{&chefs[0], &chefs[1], &chefs[2], &chefs[3]}};
    std::vector<int> ready;
};

TEST_F(KitchenTest, EachDepartmentTakesItsShareUnderItsOwnSerial) {
    Kitchen::DrinkDepartment bar({});
    Dishes order{&dessert, &drink, &bake, &dessert};
    const auto* food = eat.GenerateOrder(1, order);
    EXPECT_THAT(food->AllDishes(), ElementsAre(&dessert, &dessert, &bake));
    EXPECT_THAT(order, ElementsAre(&drink));
    EXPECT_EQ(eat.GenerateOrder(1, order), nullptr);
    // The serial is expected to be two above the food order's, with the fruitless attempt in
    // between.
    EXPECT_EQ(bar.GenerateOrder(1, order)->Serial, food->Serial + 2);
    EXPECT_TRUE(order.empty());
}

TEST_F(KitchenTest, TheIslandMakesTwoAtOnceAndTheOvenOneOrderAfterAnother) {
    Order(1, {&bake, &bake});
    Order(2, {&bake});
    Order(3, {&dessert, &dessert});
    Cook(3);
    // A dish takes three seconds. Table 3's two desserts cook side by side and are ready just
    // after 3, while table 1's two bakes follow each other and need 6. Table 2's bake has barely
    // begun by then; at double power the rest fits into 1.5 seconds.
    EXPECT_TRUE(ready.empty());
    Cook(.1);
    EXPECT_THAT(ready, ElementsAre(3));
    Cook(3);
    EXPECT_THAT(ready, ElementsAre(3, 1));
    // Two bakes, but one order: the chef is told of a finish only once for both.
    EXPECT_EQ(chefs[0].finishedOrders, 1);
    eat.SetCookingPower(2);
    Cook(1.5);
    EXPECT_THAT(ready, ElementsAre(3, 1, 2));
}

TEST_F(KitchenTest, AFreedOrNewPlateGoesToTheOldestOrderWithoutOne) {
    PickPlate& only = Plate();
    eat.AddPlates({&only});
    const int first = Order(1, {&bake});
    Order(2, {&bake});
    Order(3, {&bake});
    EXPECT_EQ(only.TableID, 1);
    Cook(3.1);
    EXPECT_TRUE(eat.TakeAwayFood(first));
    // An order can be taken away once. The second has only just started, so none is done, yet the
    // freed plate already shows it.
    EXPECT_FALSE(eat.TakeAwayFood(first) || eat.FirstDoneOrder() || only.IsHide());
    EXPECT_EQ(only.TableID, 2);

    // The third order has not been started, and shows its plate all the same.
    const std::array plates{&Plate(), &Plate(), &Plate()};
    // The old plate is withdrawn first, so both open orders are without one when the three new
    // plates arrive. These go out by age of order, and the one left over hides.
    eat.RemoveAllPlates();
    eat.AddPlates({plates[0], plates[1], plates[2]});
    EXPECT_EQ(plates[0]->TableID, 2);
    EXPECT_EQ(plates[1]->TableID, 3);
    EXPECT_FALSE(plates[1]->IsHide());
    EXPECT_TRUE(plates[2]->IsHide());
}

}  // namespace
}  // namespace velvaro
