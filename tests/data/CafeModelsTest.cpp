// Coins, facilities, recipes, the star rating and the buffs.
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using Profile = DataTest;
using Facilities = DataTest;
using Recipes = DataTest;
using StarRating = DataTest;
using Buffs = DataTest;

// Starting from 0, 50 gives 50, then -80 stops at 0 instead of -30, then INT_MAX is reached
// exactly, and 1 more changes nothing instead of overflowing. That last gift is still announced,
// with equal values before and after.
TEST_F(Profile, CoinsStopAtZeroAndAtTheLargestInt) {
    std::vector<std::pair<int, int>> changes;
    Data().ProfileData().OnMoneyUpdateWithBefore.Connect(
        &watcher, [&](int before, int after) { changes.emplace_back(before, after); });
    for (const int amount : {50, -80, INT_MAX, 1}) GiveCoins(amount);
    EXPECT_EQ(changes, (decltype(changes){{0, 50}, {50, 0}, {0, INT_MAX}, {INT_MAX, INT_MAX}}));
    EXPECT_EQ(StoredSettings::GetInt("Velvaro_Money"), INT_MAX);
}

TEST_F(Profile, WritesItsValuesBackAndAnnouncesEveryNaming) {
    // A stored 2 is outside the two values of a flag. It reads as false and the store is corrected
    // to "0".
    StoredSettings::SetInt("Velvaro_Newbie", 2);
    ProfileData& profile = Data().ProfileData();
    EXPECT_FALSE(profile.Newbie());
    EXPECT_EQ(StoredText("Velvaro_Newbie"), "0");

    std::vector<std::string> names;
    profile.OnStoreNameChanged.Connect(&watcher, [&] { names.push_back(StoredText("Velvaro_StoreName")); });
    // Setting the name it already has must still be announced. The listener reads the store, so
    // the name has to be saved before the signal is sent.
    profile.SetStoreName(profile.StoreName());
    EXPECT_THAT(names, ElementsAre("MyCafe"));
}

TEST_F(Facilities, StartWithTheDefaultVariantsAndWhatTheyUnlock) {
    EXPECT_EQ(Data().FacilityInfo().List().front()->Id(), "bar1");
    EXPECT_FALSE(Data().FacilityInfo().Find("stray"));
    // The first number is 1 for a variant that is owned and the second is 1 for the one in use:
    // the default oven has both, its alternative neither.
    EXPECT_EQ(StoredText("FA_oven0"), "1_1_0");
    EXPECT_EQ(StoredText("FA_oven1"), "0_0_0");
    EXPECT_FALSE(StoredSettings::HasKey("FA_bar1") || StoredSettings::HasKey("FA_bar2"));
}

TEST_F(Facilities, ABarBringsItsChairsAndUnlocksTheNextBar) {
    FacilityInfo& info = Data().FacilityInfo();
    std::vector<std::string> rebuilt;
    info.OnChangeSkin.Connect(&watcher, [&](FacilityData& facility) { rebuilt.push_back(facility.Id()); });
    // The order matters: bar2 is unlocked by the call made for bar1, and the check at the top of
    // the second pass depends on it.
    for (const char* id : {"bar1", "bar2"}) {
        FacilityData& bar = *info.Find(id);
        EXPECT_FALSE(bar.Locked());
        info.BuyFacility(bar);
        info.FindAndUnlockAllFacilityLocked(bar);
        info.DidChangeSkin(bar);
    }
    // Only the bars are announced as rebuilt, although the stools change with them.
    EXPECT_THAT(rebuilt, ElementsAre("bar1", "bar2"));
    // After the second pass the first bar and its stool are still owned but no longer in use, so
    // their second number has gone back to 0.
    for (const char* key : {"FA_bar1", "FA_stool1"}) EXPECT_EQ(StoredText(key), "1_0_0");
    for (const char* key : {"FA_bar2", "FA_stool2"}) EXPECT_EQ(StoredText(key), "1_1_0");
    EXPECT_EQ(Data().StarRatingData().FacilityTotalEvaluation(), 30);
    // Two purchases count as four, because each bar brings a stool that counts as well.
    EXPECT_EQ(TimesDone(GuideMissionActionType::BuyFacility), 4);
    EXPECT_THROW(info.BuyFacility("nothing"), ContentError);
}

TEST_F(Facilities, TheLayoutArrivesAFrameLaterWithTheVariantsInUse) {
    const std::string json = R"({"烤箱":{"Position":{"x":1.1,"y":-2.0,"z":0.0},"Scale":{"x":1.0,"y":1.0,"z":1.0},)"
                             R"("RotationEuler":{"x":0.0,"y":0.0,"z":90.0}}})";
    // Provided before the load starts, so that the loader reads this text. The layout is keyed by
    // facility type, not by variant, and the result pairs that type with the variant in use.
    Resources::Provide("Tilemap/Data/FacilityItemStorage.json", json);
    auto used = Data().FacilityItemData().InitFacilityItemDatasAsync();
    // The caller has to wait at least a frame: the task is still open right after the call, and
    // the result is read only once Frames() has run.
    EXPECT_FALSE(used.IsDone());
    Frames();
    EXPECT_THAT(used.Result(), ElementsAre(testing::Pair("烤箱", "oven0")));
    const FacilityLayout& layout = Data().FacilityItemData().FacilityItemTransformDatas();
    EXPECT_EQ(layout.at("烤箱").Position.ToVec2(), Vec2(1.1f, -2));
    // Writing the layout out must give the same text, character for character, down to "-2.0"
    // keeping its decimal. Empty text is a valid empty layout, but an entry without its fields
    // throws.
    EXPECT_EQ(FacilityLayoutToJson(layout), json);
    EXPECT_TRUE(FacilityLayoutFromJson("").empty());
    EXPECT_THROW(FacilityLayoutFromJson(R"({"烤箱":{}})"), ContentError);
}

TEST_F(Recipes, ResearchFindsEveryLockedOneBeforeItPaysCoins) {
    OrderMenuData& menu = Data().OrderMenuData();
    // The draw is rigged again before the second research, so each of the two results is fixed.
    // The first finds the drink and the second the food.
    Random::Rig(.9);
    EXPECT_EQ(menu.Research(true).Id(), "tea");
    EXPECT_TRUE(menu.UnlockedDrink() && !menu.UnlockedFood());
    EXPECT_TRUE(menu.GetCraftableList(OrderMenuGroup::Food).empty());
    Random::Rig(.9);
    EXPECT_EQ(menu.Research(true).Id(), "toast");
    // No coins may have been paid while a recipe was still locked. The two draws that follow find
    // nothing new and bring 70 together.
    EXPECT_EQ(Coins(), 0);

    EXPECT_FALSE(menu.Research(true).IsNew());
    menu.Research(false);
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(StoredText("OM_NEW"), R"(["tea","toast"])");
    EXPECT_EQ(Data().StarRatingData().FoodTotalEvaluation(), 12);
    // Draws that pay coins count for the mission as well, so the total is four and not two.
    EXPECT_EQ(TimesDone(GuideMissionActionType::Research), 4);
    EXPECT_FALSE(menu.NewRecipeById("soup", true));
    EXPECT_TRUE(log.Has("無此食譜編號:soup"));
}

TEST_F(Recipes, TheRedDotStaysUntilTheNewOneIsRead) {
    OrderMenuData& menu = Data().OrderMenuData();
    menu.NewRecipeById("tea", false);
    // Reading a recipe that is not among the new ones must leave the dot alone; it goes out only
    // when the list of new ones is empty.
    menu.ReadNewRecipe("toast");
    EXPECT_TRUE(redDots.at(RedDotType::OrderMenu) && menu.IsNewResearchTip(OrderMenuGroup::Drink));
    menu.ReadNewRecipe("tea");
    EXPECT_FALSE(redDots.at(RedDotType::OrderMenu) || menu.IsNewResearchTip("tea"));
    EXPECT_EQ(StoredText("OM_NEW"), "[]");
}

TEST_F(Recipes, FiguresAddUpTheStepsToTheLevel) {
    StoredSettings::SetInt("OM_toast", 2);
    StoredSettings::SetInt("OM_tea", 4);
    OrderMenuData& menu = Data().OrderMenuData();
    OrderMenuDetailData& toast = *menu.Find("toast");
    // The step is looked up by the present level, so level 2 fetches the one that leads to 3. At
    // level 3 there is no further step and the lookup gives nothing.
    toast.LevelUp(*menu.GetUpgradeData("Basic", toast.Level()));
    // The figures are read after the level-up. The profit is the price less the cost, 32 - 10 =
    // 22.
    EXPECT_THAT((std::array{toast.Evaluate(), toast.Price(), toast.Cost(), toast.Profit()}),
                ElementsAre(16, 32, 10, 22));
    EXPECT_EQ(StoredText("OM_toast"), "3");
    EXPECT_FALSE(menu.GetUpgradeData("Basic", 3));
    // A level past the last step is damage, and reads as that step.
    EXPECT_EQ(menu.Find("tea")->Level(), 3);
    EXPECT_TRUE(log.Has(R"(The stored "OM_tea" is damaged)"));
}

TEST_F(StarRating, RisesOneLevelAtATimeOnceAllTotalsAreMet) {
    // The cat and its job are put in the store before the models are first asked for, so that they
    // are loaded from it.
    StoredSettings::SetString("CatData", "1,Bo,Cat_0001,,,,,,");
    StoredSettings::SetString("JobData", "1,1,1");
    StarRatingData& rating = Data().StarRatingData();
    std::vector<std::string> rises;
    rating.OnStarRatingUp.Connect(&watcher,
                                  [&](const auto& from, const auto& to) { rises.push_back(from.Name + to.Name); });
    Data().FacilityInfo().BuyFacility("bar1");
    Data().OrderMenuData().NewRecipeById("toast", false);
    EXPECT_EQ(rating.Index(), 0);

    // Each call climbs a single level even if the totals would allow more, so two calls are needed
    // to go from index 0 to 2. The third returns false because no level is left.
    EXPECT_TRUE(rating.TryNext());
    EXPECT_FLOAT_EQ(Data().BuffManager().Checkout_Revenue, 1.15f);
    EXPECT_TRUE(rating.CheckStarRatingAchieved("Two") && !rating.CheckStarRatingAchieved("Three"));
    EXPECT_TRUE(rating.TryNext());
    EXPECT_FALSE(rating.TryNext());
    EXPECT_THAT(rises, ElementsAre("OneTwo", "TwoThree"));
    EXPECT_EQ(StoredText("StarRating_Index"), "2");
    // An unknown level name counts as not achieved and is logged, without throwing.
    EXPECT_FALSE(rating.CheckStarRatingAchieved("Nine"));
    EXPECT_TRUE(log.Has("Nine不是預設的星級格式"));
}

TEST_F(Buffs, AddUpOverTheSourcesAndDropEachOnesFractionOfACoin) {
    StoredSettings::SetString("CatData",
                              "1,A,Cat_0001,,,,,,Waiter_MovingSpeed_0.1,waiter_movingspeed_9;"
                              "2,B,Cat_0001,,,,,,Waiter_MovingSpeed_0.1,Offline_Income_0.5");
    StoredSettings::SetString("JobData", "1,0,1");
    StoredSettings::SetString("CL_glasses", "1,0");
    BuffManager& buffs = Data().BuffManager();
    EXPECT_FLOAT_EQ(buffs.Waiter_MovingSpeed, 1.4f);
    // The income is in whole coins, so the second cat's 0.5 adds nothing by itself.
    EXPECT_EQ(buffs.Offline_Income, 0);

    std::vector<int> incomes;
    buffs.OnBuffChanged.Connect(&watcher, [&] { incomes.push_back(buffs.Offline_Income); });
    Data().FacilityInfo().BuyFacility("bar1");
    // The purchase announces the change once, and the listener already sees the new total.
    EXPECT_THAT(incomes, ElementsAre(2));
    EXPECT_FLOAT_EQ(buffs.Waiter_MovingSpeed, 1.4f);
    EXPECT_EQ(buffs.Chef_CookingSpeed, 1) << "only a facility's first skill counts";
}

TEST_F(Buffs, AreDescribedWithShortNumbers) {
    EXPECT_EQ(Data().SkillData().GetDescription({"Checkout_Revenue", .15f}, true), "Revenue\n+15%");
    // The effect of a level is one line for each buff, with only the number inside the colour tags
    // and the percent sign outside.
    EXPECT_EQ(StarRatingData::Effect(Data().StarRatingData().NextDetail()),
              "Revenue+<color=#1f47f2>15</color>%\nIncome +<color=#1f47f2>10</color>");
}

}  // namespace
}  // namespace velvaro
