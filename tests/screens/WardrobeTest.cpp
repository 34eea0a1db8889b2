/*
 * Plays the wardrobe, where cats are named, dressed and given more places, and where clothes are
 * made from fragments. Untaught and WithHats provide the two main starting points, before the
 * tutorial and with two hats ready, and OpenWardrobe goes to one cat's page. Results are read
 * twice where it matters: on the screen and in the data, or on the cats at work through CatSight.
 * Relaunches and a pause check what has been stored at that moment.
 */
#include "data/missions/FeatureTutorials.h"
#include "platform/StoredSettings.h"
#include "support/app/CatSight.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using CatSight::AtWork;
using CatSight::Part;
using enum JobType;

constexpr int kWardrobeMission = 24;
// Eight backspaces empty a name field, since a name has six characters at most.
const std::string kErase(8, '\b');

Save Untaught() {
    // Marks the tutorial as not yet played and sets the mission that leads to it.
    return Saves::AllFeaturesOpen()
        .WithInt(std::string(FeatureTutorials::TEACH_CLOTHES), 0)
        .AtMission(kWardrobeMission);
}

// A waiter, a chef and a cashier, and two hats.
Save WithHats() {
    return Saves::AllFeaturesOpen().WithStaff({Chef, Cashier}).With([](DataModal& data) {
        for (const char* id : {"he_1", "he_2"}) {
            // Ten fragments are enough for the first level, so the upgrade below makes the hat and
            // it can be worn.
            data.ClothesData().Collect(id, 10);
            data.ClothesData().TryLevelUpgrade(id);
        }
    });
}

// The index is a place in the list and not an identity: a reroll moves a cat. To follow one cat,
// keep the reference or its serial. An index past the end throws.
Cat& CatNumber(Player& player, int index) {
    return *player.Data().CatData().Cats().at(index);
}

const AccessoryBase& Item(Player& player, const std::string& id) {
    return *player.Data().ClothesData().CollectionProgress().at(id);
}

Driver& OpenWardrobe(Player& player, int catIndex = 0) {
    return player.Tap("ClosetButton").Tap(fmt::format("Cat{}", CatNumber(player, catIndex).Serial()));
}

int DressUps(Player& player) {
    return player.Data().GuideMissionData().Histories().GetActionDidTimes(GuideMissionActionType::DressUp);
}

void PlayTutorialUpToTheGift(Player& player) {
    player.Tap("MissionButton").Tap("前往").Tap("ClosetButton").Until("大家工作").Back().ReadOn();
    player.Tap(fmt::format("Cat{}", CatNumber(player, 0).Serial())).Until("先幫牠").ReadOn().Back().Tap("NameField");
    // An emptied name is entered first and must not derail the tutorial, then the real one.
    player.Type(kErase + "\n").Tap("NameField").Type("麻糬").Tap("取好了").Until("麻糬，真是好名字").ReadOn();
    // Stops with the gift on the screen and untapped, so a caller can go on or quit at this very
    // point.
    player.Until("點一下繼續");
}

TEST(Wardrobe, TheTutorialNamesACatAndMakesItsFirstHat) {
    Player player{Untaught()};
    PlayTutorialUpToTheGift(player);
    player.Tap("點一下繼續")
        .Until("碎片剛好")
        .ReadOn()
        .Tap("he_1")
        .Tap("製作")
        .Tap("點一下繼續", 10)
        .Until("手真巧")
        .ReadOn();
    player.Tap("he_1").Tap("穿上").Back().Wait(.5);

    EXPECT_TRUE(player.Sees("麻糬"));
    EXPECT_TRUE(player.Back().Wait(.5).CanTap("ClosetButton"));
    EXPECT_TRUE(player.Data().GuideMissionData().TryMissionCompleted());
    // The hat is looked up on the waiter in the cafe, not on the figure in the wardrobe.
    EXPECT_EQ(Part(AtWork(Waiter), "hat"), "hat_he_1");
}

TEST(Wardrobe, ARelaunchInTheTutorialLeavesAWayOnAndOneGift) {
    Player player{Untaught()};
    // Breaks off at the first lines. The helper then plays everything from the start, which shows
    // that the tutorial can be entered again.
    player.Tap("ClosetButton").Until("大家工作");
    PlayTutorialUpToTheGift(player.Relaunch());

    // This relaunch comes while the gift is displayed. The mission counts as done, and exactly 10
    // fragments mean that the gift was given once, neither lost nor doubled.
    EXPECT_TRUE(player.Relaunch().Data().GuideMissionData().TryMissionCompleted());
    EXPECT_EQ(Item(player, "he_1").Progress[0], 10);
    EXPECT_TRUE(OpenWardrobe(player).Tap("he_1").CanTap("製作"));
    EXPECT_EQ(CatNumber(player, 0).Name(), "麻糬");
}

// Without the gift's row the tutorial ends at the gift, and both screens close as after it.
TEST(Wardrobe, ATutorialWhoseGiftTheTablesLackEndsAndTheScreensCanBeLeft) {
    Lacking player(Untaught(), "HeadSO", "he_1");
    player.Tap("MissionButton").Tap("前往").Tap("ClosetButton").Until("大家工作").Back().ReadOn();
    player.Tap(fmt::format("Cat{}", DataModal::Instance().CatData().Cats().at(0)->Serial())).Until("先幫牠").ReadOn();
    player.Back().Tap("NameField").Type(kErase + "\n").Tap("NameField").Type("麻糬").Tap("取好了");
    // There is no gift to tap away here, so the reading simply ends and the back key has to work
    // again.
    player.Until("麻糬，真是好名字").ReadOn().Wait(1);
    EXPECT_TRUE(player.log.Has(R"(The wardrobe tutorial ends: There is no clothes item "he_1")"));
    EXPECT_TRUE(player.Back().Wait(.5).Back().Wait(.5).CanTap("ClosetButton"));
    EXPECT_EQ(StoredSettings::GetInt(FeatureTutorials::TEACH_CLOTHES), 0)
        << "the tutorial is played once it has its gift";
}

TEST(Wardrobe, SellsCatPlacesUntilThereAreNoMore) {
    // One coin short of the first place's price of 3000.
    Player player{Saves::AllFeaturesOpen().WithCoins(2999)};
    player.Tap("ClosetButton").Tap("解鎖").Tap("確認");
    EXPECT_TRUE(player.Sees("喵幣不足！"));
    EXPECT_TRUE(player.Sees("3000"));
    EXPECT_EQ(player.Data().CatData().Cats().size(), 1);

    // Brings the purse to 186,000, the price of all six places together, so the coins must end at
    // exactly 0.
    player.Data().ProfileData().AddMoney(186'000 - 2999, "test");
    player.Tap("再想想");
    for (int place = 1; place <= 6; ++place) {
        player.Tap("解鎖").Tap("確認").Tap("點一下繼續", 10);
        // The new cat stands at index place, after the one from the start. Waiting until its cell
        // can be tapped lets the presentation finish before the next purchase.
        player.Until([&] { return player.CanTap(fmt::format("Cat{}", CatNumber(player, place).Serial())); }, 10);
    }
    EXPECT_TRUE(player.Sees("擴充欄位達上限"));
    EXPECT_FALSE(player.Find("Extra0"));
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_FALSE(player.Relaunch().Tap("ClosetButton").Find("Extra0"));
    EXPECT_EQ(player.Data().CatData().Cats().size(), 7);
}

TEST(Wardrobe, CraftsAndUpgradesOnlyWithEnoughFragments) {
    Player player{Saves::AllFeaturesOpen().With([](DataModal& data) {
        data.ClothesData().Collect("cl_1", 3);
        data.ClothesData().Collect("he_2", 18);
    })};
    OpenWardrobe(player).Tap("服飾").Tap("cl_1");
    // Three fragments are too few for cl_1, so pressing the place of the button must leave the
    // item at level 0.
    EXPECT_TRUE(player.TapAt(player.CenterOf("製作")).Sees("製作"));
    EXPECT_EQ(Item(player, "cl_1").Level, 0);

    // Making he_2 takes 8 of its 18 fragments and leaves 10, just what the next level costs. After
    // the upgrade 0 of 20 are left, and the button must do nothing.
    player.Tap("ItemPanel/CloseButton").Tap("頭飾").Tap("he_2").Tap("製作").Tap("點一下繼續", 10).Wait(3);
    EXPECT_TRUE(player.Sees("10/10"));
    // The tab's dot stands for an upgrade that can be paid, so it goes out once the fragments are
    // spent.
    EXPECT_TRUE(player.Find("TabButton0")->Search("RedDot")->ActiveSelf());
    player.Tap("he_2").Tap("升級").Tap("點一下繼續", 10).Wait(3);
    EXPECT_TRUE(player.TapAt(player.CenterOf("升級")).Sees("0/20"));
    EXPECT_FALSE(player.Find("TabButton0")->Search("RedDot")->ActiveSelf());
    EXPECT_EQ(Item(player.Relaunch(), "he_2").Level, 2);
}

TEST(Wardrobe, AnItemIsWornByOneCatAtATime) {
    Player player{WithHats()};
    // Joins the waiter's hat and the chef's with a comma; a bare head gives an empty part.
    // "hat_he_1," means that only the waiter wears one.
    const auto hats = [] { return Part(AtWork(Waiter), "hat") + "," + Part(AtWork(Chef), "hat"); };
    OpenWardrobe(player).Tap("he_1").Tap("穿上");
    EXPECT_EQ(hats(), "hat_he_1,");
    EXPECT_EQ(Part(*player.Find("Carousel"), "hat"), "hat_he_1");

    player.Tap("NextCatButton").Wait(.5).Tap("he_1");
    EXPECT_TRUE(player.Sees(CatNumber(player, 0).Name() + "已穿戴"));
    // Putting on a hat that another cat wears takes it from that cat, so the waiter is left bare.
    player.Tap("穿上");
    EXPECT_EQ(hats(), ",hat_he_1");

    // The waiter wears he_2 when he takes he_1 from the chef. The two hats change places, so the
    // chef ends up with he_2 and not bare.
    player.Tap("PrevCatButton").Wait(.5).Tap("he_2").Tap("穿上").Tap("he_1").Tap("穿上");
    EXPECT_EQ(hats(), "hat_he_1,hat_he_2");
    EXPECT_TRUE(player.Find("he_2")->Search("UsingTag")->ActiveSelf());

    player.Tap("he_1").Tap("脫下").Back();
    EXPECT_EQ(DressUps(player), 2);
    player.Relaunch();
    // Both the hat taken off and the one exchanged are as they were before the relaunch.
    EXPECT_EQ(hats(), ",hat_he_2");
}

TEST(Wardrobe, TheCarouselGoesRoundByButtonAndByDrag) {
    Player player{WithHats()};
    // Waits for the turn to end before looking for the cat's name.
    const auto shows = [&](int index) { return player.Wait(.6).Sees(CatNumber(player, index).Name()); };
    OpenWardrobe(player, 1);
    EXPECT_TRUE(shows(1));
    // Dragging to the right goes to the previous cat, from 1 to 0. The buttons then pass the ends
    // of the three cats: back from 0 to 2, and on from 2 to 0.
    player.Drag({200, 760}, {420, 760});
    EXPECT_TRUE(shows(0));
    player.Tap("PrevCatButton");
    EXPECT_TRUE(shows(2));
    player.Tap("NextCatButton");
    EXPECT_TRUE(shows(0));

    EXPECT_TRUE(player.Tap("SkillButton").Sees("貓咪技能"));
    EXPECT_TRUE(player.Back().CanTap("he_1"));
}

TEST(Wardrobe, FollowsACatThatIsRerolledOnTheScreenAbove) {
    Player player{WithHats()};
    // Held by reference and by serial, because the reroll below changes the cat's index.
    const Cat& cat = CatNumber(player, 0);
    const std::string cell = fmt::format("Cat{}", cat.Serial());
    OpenWardrobe(player).Tap("WardrobeGachaButton").Tap("NextCrystalButton").Tap("CatBall").Tap(cell);
    player.Tap("DrawButton").Tap("確認").Tap("點一下繼續", 15).Wait(3).Back().Wait(.5);
    // The reroll has moved the cat from index 0 to 2. The wardrobe beneath must still show this
    // cat, not the one now at 0, and the hat must go to it as well.
    ASSERT_EQ(&CatNumber(player, 2), &cat);

    EXPECT_TRUE(player.Sees(cat.Name()));
    player.Tap("he_1").Tap("穿上").Back().Wait(.5);
    EXPECT_EQ(Part(AtWork(Waiter), "hat"), "hat_he_1");
    EXPECT_TRUE(player.Sees(cat.Name()));
    EXPECT_TRUE(player.Tap(cell).Tap("he_1").Sees("脫下"));
}

TEST(Wardrobe, OnlyAFitNameGetsOntoTheCat) {
    Player player{WithHats()};
    const std::string old = CatNumber(player, 0).Name();
    OpenWardrobe(player);
    for (const std::string name : {"", "一二三四五六七"}) {
        // Back tries to leave with a name of zero or seven characters. The screen stays, and the
        // cat keeps its old name.
        player.Tap("NameField").Type(kErase + name + "\n").Back();
        EXPECT_TRUE(player.Sees("名字須在1~6個字元內，請重新輸入"));
        EXPECT_TRUE(player.Sees("取好了"));
        EXPECT_EQ(CatNumber(player, 0).Name(), old);
    }
    // Comma, semicolon and emoji are dropped, which leaves six characters, the most that a name
    // may have.
    player.Tap("NameField").Type(kErase + "一,二;三😺四五六\n").Back().Wait(.5);
    EXPECT_TRUE(player.Sees("一二三四五六"));
    EXPECT_TRUE(player.Back().Wait(.5).Tap("EmployeeButton").Sees("一二三四五六"));
    EXPECT_EQ(CatNumber(player.Relaunch(), 0).Name(), "一二三四五六");
}

TEST(Wardrobe, StoresTheCatsWhenTheGamePausesOrQuitsWithItOpen) {
    Player player{WithHats()};
    // The name is entered but the screen is never left, so the pause itself must store it.
    OpenWardrobe(player).Tap("NameField").Type(kErase + "布丁\n").Pause();
    EXPECT_THAT(StoredSettings::GetString(CatData::KEY, ""), testing::HasSubstr("布丁"));

    player.Resume().Tap("he_2").Tap("穿上");
    // Here the game quits with the wardrobe still open, and the hat must be kept all the same.
    player.Relaunch();
    EXPECT_EQ(Part(AtWork(Waiter), "hat"), "hat_he_2");
}

}  // namespace
}  // namespace velvaro
