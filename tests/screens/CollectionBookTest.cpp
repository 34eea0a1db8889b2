/*
 * Checks the book's progress counts, the rule by which two breeds count as one, and the panel that
 * a collected entry opens. The counts are read tab by tab, then cats, clothes, a recipe and a
 * guest are added, and after a relaunch they are read again. The breed rule is tried directly on
 * its comparer, the panel by taps.
 */
#include "data/cats/CatData.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

TEST(CollectionBook, FillsAsCatsGuestsClothesAndRecipesAreMet) {
    Player player{Saves::AfterTutorial().WithoutFeatureTutorials().AtMission(60)};
    const auto counts = [&] {
        std::vector<std::string> shown;
        player.Tap("CollectionButton");
        // The empty name stands for the tab on which the book opens, so nothing is tapped.
        for (const char* tab : {"", "ChildTabs/TabButton1", "服裝", "配件", "美食", "飲品"}) {
            if (*tab) player.Tap(tab);
            const auto texts = player.Texts();
            // The count is the text that follows this label, so the order of the texts matters.
            shown.push_back(*std::next(std::ranges::find(texts, "收集進度")));
        }
        player.Back().Wait(.5);
        return shown;
    };
    using testing::_, testing::ElementsAre;
    // A guest may already have come in from the street, so that count is left open.
    EXPECT_THAT(counts(), ElementsAre("0/10", _, "0/7", "0/4", "3/30", "2/15"));

    DataModal& data = player.Data();
    // Two breeds of one coat.
    for (const int breed : {0, 1}) data.CatData().GetNewCat(data.CatData().CatSODataList().at(breed));
    for (const char* item : {"he_1", "ac_1"}) data.ClothesData().Collect(item, 50);
    data.ClothesData().TryLevelUpgrade("he_1");
    data.OrderMenuData().NewRecipeById("Drink_0003", false);
    player.Until([&] { return !data.CatData().UniqueCustomers().Ids().empty(); });
    player.Relaunch();
    // The two cats share a coat and count once. The accessory was collected but never upgraded and
    // leaves its tab at 0, while the upgraded he_1 counts; the recipe takes the drinks from 2 to
    // 3.
    EXPECT_THAT(counts(), ElementsAre("1/10", testing::MatchesRegex("[1-9]/16"), "1/7", "0/4", "3/30", "3/15"));
}

TEST(CollectionBook, KnowsABreedByItsCoat) {
    const CatSOData orange{.Id = "a", .BodyType = "orange"}, orangeToo{.Id = "b", .BodyType = "orange"},
        tabby{.Id = "c", .BodyType = "tabby"}, bare{.Id = "d"};
    const CatSODataComparer coat;
    const struct {
        const CatSOData *a, *b;
        bool same;
    } cases[] = {{&orange, &orangeToo, true}, {&orange, &tabby, false}, {&orange, nullptr, false},
                 {nullptr, &bare, false},     {nullptr, nullptr, true}, {&bare, &bare, true}};
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(coat(a, b), same) << (a ? a->Id : "none") << " " << (b ? b->Id : "none");
        // The comparer also serves as the hash, and a hashed container finds equal keys only if
        // their hashes agree.
        if (same) EXPECT_EQ(coat(a), coat(b));
    }
    EXPECT_EQ(coat(nullptr), 0u);
    // No breed and a breed without a coat share the hash 0 although they are not equal, which a
    // hash allows.
    EXPECT_EQ(coat(&bare), 0u);
}

TEST(CollectionBook, OnlyACollectedEntryOpensItsPanelAndTheNextTapClosesIt) {
    Player player{
        Saves::AllFeaturesOpen().With([](DataModal& data) { data.CatData().AddUniqueCustomer("Customer_0006"); })};
    player.Tap("CollectionButton").Tap("顧客").Tap("Customer_0006");
    EXPECT_TRUE(player.Sees("鐵哥") && player.Find("DetailCustomer"));
    player.Tap("CloseDetail").Tap("美食").TapAt(player.CenterOf("Food_0002"));
    EXPECT_FALSE(player.Find("Detail"));

    player.Tap("Food_0001");
    EXPECT_TRUE(player.Sees("奶油可頌") && player.Find("DetailPicture"));
    EXPECT_FALSE(player.Find("DetailCustomer"));
    // The panel is open now, so the second tap on the same place closes it instead of opening the
    // entry again.
    player.TapAt(player.CenterOf("Food_0001")).Frames(2);
    EXPECT_FALSE(player.Find("Detail"));

    // Dragging upwards scrolls the list far enough for its cells to be used again for later
    // entries.
    for (int i = 0; i < 3; ++i) player.Drag({288, 250}, {288, 700}).Wait(1);
    EXPECT_TRUE(player.Tap("Food_0024").Sees("蛋包飯")) << "a recycled cell opens what it shows now";
}

}  // namespace

}  // namespace velvaro
