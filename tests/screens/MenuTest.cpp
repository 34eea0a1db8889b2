/*
 * Covers the recipe menu with its upgrades, and the research that turns merge materials into new
 * recipes. The helpers read the data of the running game, while the tests tap through the screens
 * and compare both. Nothing from the helpers should be kept across a relaunch or an upgrade: look
 * it up again instead, as the tests do. Research takes its materials from the same stored list
 * that the merge board fills.
 */
#include "data/merge/MergeStore.h"
#include "engine/ui/Image.h"
#include "screens/menu/OrderMenuListView.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

// One count per material, separated by semicolons, as in "1;2;1".
Save WithMaterials(std::string counts) {
    return Saves::AllFeaturesOpen().WithString(std::string(MergeStore::KEY_MATERIALS), std::move(counts));
}

// The id has to exist, since the result of Find is dereferenced unchecked.
OrderMenuDetailData& Recipe(std::string_view id) {
    return *DataModal::Instance().OrderMenuData().Find(id);
}

// Null once the recipe is at its top level, which is what ends the loop in the test of that level.
const OrderMenuLevelInfoDetail* NextStep(const OrderMenuDetailData& recipe) {
    return DataModal::Instance().OrderMenuData().GetUpgradeData(recipe.LevelUpgrade(), recipe.Level());
}

int KnownRecipes() {
    return std::ranges::count(DataModal::Instance().OrderMenuData().List(), false, &OrderMenuDetailData::Locked);
}

TEST(Menu, ListsKnownRecipesFirstAndClearsTheMarksThatWereLookedAt) {
    Player player{Saves::AfterTutorial()};
    player.Tap("MenuButton");
    float above = player.CenterOf("Tabs").y;
    for (const char* id : {"Food_0001", "Food_0007", "Food_0024", "Food_0002", "Food_0003"}) {
        // The y axis points up, so each recipe has to lie below the one before. std::exchange
        // hands out the previous height and stores the current one for the next round; the first
        // recipe is measured against the tabs.
        EXPECT_LT(player.CenterOf(id).y, std::exchange(above, player.CenterOf(id).y)) << id;
    }
    // Tapped by place, as this recipe is still locked and must not open the panel.
    EXPECT_FALSE(player.TapAt(player.CenterOf("Food_0002")).Wait(.3).Find("UpgradePanel"));

    player.Tap("飲品").Tap("Drink_0001").Back();
    EXPECT_FALSE(player.Find("Drink_0001/NewMark"));
    // Drink_0002 has not been looked at yet, so the tab keeps its dot until that recipe has been
    // opened too.
    EXPECT_TRUE(player.Find("TabButton1/RedDot"));
    player.Tap("Drink_0002").Tap("UpgradePanel/CloseButton");
    EXPECT_FALSE(player.Find("TabButton1/RedDot"));
    EXPECT_TRUE(player.Find("TabButton0/RedDot"));
    EXPECT_FALSE(player.Back().Wait(.5).Find("OrderMenuLayer"));
}

TEST(Menu, AnUpgradeNeedsCoinsAndStarsAndLasts) {
    Player player{Saves::AfterTutorial()};
    // Copied, because after the upgrade NextStep gives the following step, while the checks still
    // need the numbers of this one.
    const auto step = *NextStep(Recipe("Food_0001"));
    const int price = Recipe("Food_0001").Price();
    player.Tap("MenuButton").Tap("Food_0001");
    EXPECT_TRUE(player.Sees(fmt::format("售價 {}►{}", price, price + step.Price)));
    EXPECT_TRUE(player.Tap("UpgradeButton").Sees("喵幣不足！"));

    // The player starts without coins, so paying the cost out of cost + 7 leaves exactly 7.
    player.Data().ProfileData().AddMoney(step.LevelUpCost + 7, "test");
    player.Tap("UpgradeButton");
    EXPECT_TRUE(player.Sees("需達到" + NextStep(Recipe("Food_0001"))->PreconditionStarRating + "星級"));
    EXPECT_FALSE(player.Find("UpgradeButton"));
    EXPECT_EQ(player.Relaunch().Coins(), 7);
    EXPECT_EQ(Recipe("Food_0001").Price(), price + step.Price);
}

TEST(Menu, TheTopLevelOffersNothingMore) {
    Player player{Saves::AfterTutorial().With([](DataModal& data) {
        while (const auto* step = NextStep(Recipe("Food_0001"))) Recipe("Food_0001").LevelUp(*step);
        while (data.StarRatingData().TryNext()) {
        }
    })};
    player.Tap("MenuButton").Tap("Food_0001");
    EXPECT_TRUE(player.Sees("已達最高級"));
    EXPECT_FALSE(player.Sees("►"));
    EXPECT_FALSE(player.Find("UpgradeButton"));
}

TEST(Menu, TheOlderListOpensTheSamePanel) {
    Player player{Saves::AfterTutorial()};
    player.Tap("MenuButton");
    auto& older = *player.Find("Page")->GetInChildren<OrderMenuListView>(true);
    // The newer list is hidden first, so that the recipe's name leads to the entry in the older
    // one.
    player.Find("Recipes")->SetActive(false);
    older.GetNode().SetActive(true);
    older.UpdateData({&Recipe("Drink_0002")});
    EXPECT_TRUE(player.Tap("Drink_0002").Sees(Recipe("Drink_0002").Description()));
    EXPECT_FALSE(older.OnBackBtnClicked());
    EXPECT_FALSE(player.Find("Drink_0002/NewMark"));
}

TEST(Research, TurnsOneOfEachMaterialIntoARecipe) {
    Player player{WithMaterials("1;2;1")};
    const int known = KnownRecipes();
    EXPECT_TRUE(player.Find("ResearchButton/RedDot"));
    player.Tap("ResearchButton").Tap("StartResearchButton").Wait(2);
    EXPECT_FALSE(player.Sees("點一下繼續"));
    player.Until("點一下繼續", 10).Back().Wait(3);
    EXPECT_TRUE(player.Tap("StartResearchButton").Sees("研發素材不足"));

    EXPECT_FALSE(player.Back().Wait(.5).Find("ResearchButton/RedDot"));
    EXPECT_TRUE(player.Find("MoneyButton"));
    player.Relaunch();
    EXPECT_EQ(KnownRecipes(), known + 1);
    // One of each was used: 1;2;1 became 0;1;0. With two kinds at zero, the second attempt above
    // was refused.
    EXPECT_THAT(MergeStore::GetMaterials(), ElementsAre(0, 1, 0));
}

TEST(Research, TheBackKeyOnlySkipsAndThePicturesGoBack) {
    Player player{WithMaterials("2;2;2")};
    player.Tap("ResearchButton");
    Node& picture = *player.Find("Material1/Picture");
    const Vec2 home = picture.Position();
    // Waiting until the picture has left its place makes sure that Back arrives in the middle of
    // the animation.
    player.Tap("StartResearchButton").Until([&] { return picture.Position() != home; }).Back().Frames(3);
    EXPECT_EQ(picture.Position(), home);
    EXPECT_EQ(picture.Require<Image>().Alpha(), 1);

    player.Until("點一下繼續", 10).Back().Wait(3).Tap("StartResearchButton").Tap("跳過").Until("點一下繼續", 10).Back();
    // Two rounds, one skipped by the back key and one by the button, took 2;2;2 to zero, so a
    // skipped research still costs one of each, and only once.
    EXPECT_THAT(MergeStore::GetMaterials(), ElementsAre(0, 0, 0));
}

}  // namespace
}  // namespace velvaro
