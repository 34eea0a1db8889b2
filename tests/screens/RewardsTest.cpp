/*
 * Checks the dialogs that present a reward: when they accept a tap, when they close, in what order
 * they appear and what happens if one cannot load. A Show call returns a Task that finishes once
 * its dialog has gone, so the tests hold the task, run the player's clock and compare the two.
 * Presenting is separate from paying: Show adds nothing to the save, while ReceiveAward pays a
 * reward's rows and presents them in turn. The hint text is the common sign that a dialog is ready
 * to be dismissed.
 */
#include "engine/core/Resources.h"
#include "platform/StoredSettings.h"
#include "screens/main/MainGameUI.h"
#include "screens/rewards/RewardAccessory.h"
#include "screens/rewards/RewardAccessoryGacha.h"
#include "screens/rewards/RewardCat.h"
#include "screens/rewards/RewardFood.h"
#include "screens/rewards/RewardGeneric.h"
#include "screens/rewards/RewardNewbieFood.h"
#include "screens/rewards/RewardStarRating.h"
#include "screens/rewards/RewardStory.h"
#include "support/app/Player.h"

namespace velvaro {

// Its template is missing, unless a test gives one.
class RewardStub : public Reward {
public:
    // Goes through the same Present call as a real reward, with no setup function, so that a test
    // can provoke failures of the template alone.
    static Task<> Show() { return Present(nullptr, RewardTitle::GET, &RewardStub::Leave); }

private:
    // Finishes at once, so closing adds no animation time of its own.
    Task<> Leave() override { co_return; }
};
VELVARO_COMPONENT(RewardStub);

namespace {

// Its appearance marks the end of the entrance; a tap before that must be ignored.
constexpr std::string_view kHint = "點一下繼續";
constexpr Vec2 kAnywhere{300, 600};

// Presents coins without paying them, so a test can tell dialogs apart by the amount shown.
Task<> Coins(int coins) {
    return RewardGeneric::Show(RewardItem::AddMoney(coins), RewardTitle::GET);
}

// One row of the timing table. The dialog is held as a function so that it starts when the test
// reaches it and not while the table is built.
struct Presentation {
    std::function<Task<>()> show;
    std::string_view text;
    // From the call until the tap is accepted, and from the tap until the dialog starts to close.
    double entrance;
    // Includes the leaving animation, such as items flying to a button, but not the closing of the
    // dialog itself.
    double close;
    // The copy of a button that must be visible just before the dialog closes; empty where none is
    // expected.
    std::string_view button = {};
};

// The functions keep pointers and references into data, so it has to outlive the returned list.
// The ids used here must exist in its tables.
std::vector<Presentation> EveryPresentation(DataModal& data) {
    const auto* cake = data.OrderMenuData().NewRecipeById("Food_0008", false);
    const auto* suit = data.ClothesData().CollectionProgress().at("cl_6");
    // A reference into data, so the function that captures it by reference still reaches the list
    // after this one returns. The pointers beside it are captured by value, because they are
    // locals.
    const auto& levels = data.StarRatingData().List();
    Cat* cat = data.CatData().Cats().front();
    return {
        {[] { return Coins(512); }, "512", .1, .5},
        {[] { return RewardGeneric::Show(RewardItem::AddGachaTicket(2), RewardTitle::GET); }, "x2", .1, .8},
        {[] { return RewardGeneric::Show(RewardItem::AddMaterailSet(3), RewardTitle::GET); }, "x3", .1, 2.5,
         "SynthesisButtonCopy"},
        {[=] { return RewardFood::Show(*cake); }, "評分 ", .1, 1.5, "MenuButtonCopy"},
        {[=] { return RewardNewbieFood::Show({cake, cake, cake, cake, cake}); }, "草莓蛋糕", .5, 1.5, "MenuButtonCopy"},
        {[=] { return RewardAccessory::Show(*suit, RewardTitle::SUCCESS); }, "恐龍連身衣", 1.12, 1.5,
         "ClosetButtonCopy"},
        {[] { return RewardAccessoryGacha::Show("he_7", 3, 9, 12, 10); }, "12 / 10", .1, 1.5, "ClosetButtonCopy"},
        {[=] { return RewardCat::Show(*cat, GifBoxColor::Pink); }, "%", 1.76, 1},
        {[&] { return RewardStarRating::Show(levels[2], levels[3]); }, "街坊愛店Ⅰ", 2, .5},
        {[] { return RewardStory::Show(300, "Section_103", "祕密"); }, "祕密", .2, 2, "StoryButtonCopy"},
    };
}

TEST(Rewards, EachIgnoresTapsInItsEntranceAndLeavesAfterOneTapOrBackKey) {
    // Tolerance added where something must have happened by then, to allow for frame steps.
    constexpr double kSlack = .2;
    constexpr double kDialogClose = .25;
    bool byKey = false;
    for (const Vec2 size : {Screen::kDesignSize, Player::kTallScreen, Vec2{1400, 700}}) {
        Player player{Saves::AllFeaturesOpen(), size};
        // Alternates by screen size: Back on the first and third, a tap on the second. Both ways
        // of leaving are covered without running every size twice.
        byKey = !byKey;
        for (const Presentation& reward : EveryPresentation(player.Data())) {
            SCOPED_TRACE(reward.text);
            const Task<> shown = reward.show();
            // Taps .06 seconds before the entrance ends. With an entrance of .1 that is after .04
            // seconds, and the hint must stay hidden.
            player.Wait(reward.entrance - .06).TapAt(size / 2.f);
            EXPECT_FALSE(player.Sees(kHint));
            EXPECT_TRUE(player.Wait(kSlack).Sees(kHint));
            EXPECT_TRUE(player.Wait(2).Sees(reward.text));

            byKey ? player.Back() : player.Tap(kHint);
            // Time that the tap or Back has already used up, taken off the wait that follows.
            const double sinceTap = .35;
            // Stops .1 before the dialog starts to close. With a close of 1.5 this waits 1.05
            // seconds, and the button must still be there.
            player.Wait(reward.close - sinceTap - .1);
            EXPECT_TRUE(reward.button.empty() || player.Find(reward.button));
            // Now .15 into the closing: the hint is gone, but the task must not be finished yet.
            EXPECT_FALSE(player.Wait(kDialogClose).Sees(kHint) || shown.IsDone());
            // Reaches .45 after the closing began, which is its .25 plus the tolerance.
            player.Wait(.1 + kSlack);
            ASSERT_TRUE(shown.IsDone());
            // Nothing may be left over the main screen, or the next row of the table would start
            // behind it.
            EXPECT_TRUE(player.CanTap("設施"));
        }
    }
}

TEST(Rewards, TheNewestShowsFirstAndTheOthersFollow) {
    Player player{Saves::AfterTutorial()};
    const Task<> leaving = Coins(111);
    // The first dialog is already leaving when the next two are asked for, so it must finish
    // undisturbed.
    player.Until(kHint).TapAt(kAnywhere);
    const Task<> older = Coins(222);
    const Task<> newer = Coins(333);
    player.Wait(2);
    EXPECT_TRUE(leaving.IsDone());
    EXPECT_TRUE(player.Sees("333") && !player.Sees("222"));

    // Two quick Backs dismiss one dialog. The second must not fall through to the older one, which
    // is still showing afterwards.
    player.Back().Back().Wait(1);
    EXPECT_TRUE(newer.IsDone() && player.Sees("222"));
    player.Tap(kHint).Wait(1);
    EXPECT_TRUE(older.IsDone());
    EXPECT_EQ(player.Coins(), 0) << "presentations pay nothing";
}

TEST(Rewards, AQuickTapStillFindsTheButton) {
    Player player{Saves::AllFeaturesOpen()};
    const Task<> shown = RewardGeneric::Show(RewardItem::AddMaxLevelMaterial("2", 1), RewardTitle::GET);
    // Taps as soon as the hint appears, then stops just before the item's flight ends: it is near
    // the button and has shrunk below .3.
    player.Until(kHint).TapAt(kAnywhere).Wait(.97);
    EXPECT_LT(glm::distance(player.CenterOf("Item1"), player.CenterOf("SynthesisButton")), 15);
    EXPECT_LT(player.Find("Item1")->Scale().x, .3f);
}

TEST(Rewards, ItemsStandSideBySideAndThreeAtMost) {
    Player player{Saves::AfterTutorial()};
    // Pairs a number of items with the expected x positions. None still gives a dialog that can be
    // dismissed, and four are cut to three.
    for (const auto& [count, offsets] :
         {std::pair<int, std::vector<float>>{0, {}}, {1, {0}}, {2, {-100, 100}}, {4, {-160, 0, 160}}}) {
        const Task<> shown = RewardGeneric::Show(std::vector(count, RewardItem::AddMoney(5).front()), RewardTitle::GET);
        player.Until(kHint);
        std::vector<float> found;
        for (const char* slot : {"Item1", "Item2", "Item3"}) {
            // A slot that is not found adds nothing, so the comparison checks the number of items
            // as well as their places.
            if (const Node* item = player.Find(slot)) found.push_back(item->LocalPosition().x);
        }
        EXPECT_EQ(found, offsets);
        player.Tap(kHint).Until([&] { return shown.IsDone(); }, 3);
    }
}

TEST(Rewards, AMissionsRowsAreShownInTurn) {
    Player player{Saves::AfterTutorial()};
    RewardDetail reward;
    for (const auto& [type, content, value] : {std::tuple{"C_MONEY", "", 640},
                                               {"RECIPE", "Food_0001", 1},
                                               {"CLOTHING", "he_1", 4},
                                               {"MERTIALS", "TEA", 7}}) {
        // Rows are pushed in the order in which their dialogs are expected.
        reward.Content.push_back({type, content, value});
    }
    const Task<> received = GuideMissionData::ReceiveAward(reward, true);
    // Waits for the hint first and then for the text, which may take longer to reach its final
    // value. The recipe row expects the words for one that is already known, not a dish.
    for (const char* text : {"640", "已經學會了", "4 / 10", "x7"}) player.Until(kHint, 4).Until(text, 2).Tap(kHint);
    player.Until([&] { return received.IsDone(); }, 4);
}

// As when the process is killed: nothing written after the first row reaches the disk.
TEST(Rewards, AGameThatEndsWithoutQuittingGivesTheRestOfARewardAtTheNextLaunch) {
    Player player{Saves::AfterTutorial().WithCoins(100)};
    RewardDetail reward;
    reward.Content = {{"C_MONEY", "", 640}, {"GACHA", "", 2}, {"CLOTHING", "he_1", 4}};
    const Task<> received = GuideMissionData::ReceiveAward(reward, true);
    // By now the first row is on screen while the two after it have not been presented.
    player.Until("640", 2);
    StoredSettings::Seal();
    player.Relaunch();
    // 100 + 640: the row paid before the end is not paid again, which would give 1380.
    EXPECT_EQ(player.Coins(), 740);
    EXPECT_EQ(player.Data().GachaData().GachaTickets(), 7);
    EXPECT_EQ(StoredSettings::GetString("CL_he_1"), "0,4");
    EXPECT_TRUE(player.log.Has("補發上次未發完的獎勵"));
    // A second launch finds nothing left to give; repeating the two tickets would make 9.
    EXPECT_EQ(player.Relaunch().Data().GachaData().GachaTickets(), 7);
}

TEST(Rewards, APresentationOutlivesItsCallerAndAMissingOneLetsTheCallerGoOn) {
    Player player{Saves::AfterTutorial()};
    {
        // The task is destroyed after two frames with its dialog still up. Dropping it must not
        // cancel the dialog, which can still be dismissed.
        const Task<> abandoned = Coins(5);
        player.Frames(2);
    }
    EXPECT_TRUE(player.Tap(kHint).Wait(1).CanTap("設施"));

    Task<> missing = RewardStub::Show();
    player.Frames(3);
    ASSERT_TRUE(missing.IsDone());
    // A missing template is logged but not thrown, so whoever awaits the reward carries on as if
    // it had been shown.
    EXPECT_NO_THROW(missing.Result());
    EXPECT_TRUE(player.log.Has("RewardStub cannot be shown"));
    EXPECT_TRUE(player.CanTap("設施"));
}

TEST(Rewards, AnyOtherFailureOfTheLoadFaultsTheShowAndLeavesNoDialog) {
    // Templates that exist but cannot be used: two lack the RewardStub component, one of them
    // holding a different reward, and one sets an unknown property. The second text must appear in
    // the error.
    for (const auto& [content, error] : {std::pair{"{name: Plain}", "RewardStub"},
                                         {"{name: Odd, Image: {colour: red}}", "colour"},
                                         {"{RewardGeneric: {}}", "RewardStub"}}) {
        SCOPED_TRACE(content);
        Player player{Saves::AfterTutorial()};
        // Has to come before Show, which would otherwise find no template and end without an
        // error.
        Resources::Provide("Prefabs/Dialog/RewardDialog/RewardStub.yaml", content);
        Task<> shown = RewardStub::Show();
        player.Frames(3);
        ASSERT_TRUE(shown.IsDone());
        // The failure is stored in the task and comes out when its result is asked for.
        EXPECT_THAT([&] { shown.Result(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(error)));
        // The frame around the reward must be removed as well, or it would go on blocking the
        // screen.
        EXPECT_FALSE(player.Find("RewardDialog"));
        EXPECT_TRUE(player.CanTap("設施"));
    }
}

TEST(Rewards, ARiseOfTheStarLevelChangesTheBadgeAndCountsOnceDismissed) {
    Player player{Saves::FullCafe().WithInt(std::string(StarRatingData::INDEX_SAVE_NAME), 2)};
    // Reads the history anew at each call, so the same check works before and after the dismissal.
    const auto rises = [&] {
        return player.Data().GuideMissionData().Histories().GetActionDidTimes(GuideMissionActionType::StarLevelUp);
    };
    const auto picture = [&](std::string_view name) {
        return player.Find(fmt::format("StarRatingButton/{}", name))->Require<Image>().GetSprite();
    };
    EXPECT_EQ(picture("Star3"), Sprite::Find("ui_star_lit"));

    ASSERT_TRUE(player.Data().StarRatingData().TryNext());
    // The badge changes at once, before the dialog can be dismissed. The new level starts with
    // fewer stars: the third was lit before, and now even the second is not.
    EXPECT_EQ(picture("Emblem"), Sprite::Find("StarRank_2"));
    EXPECT_EQ(picture("Star2"), Sprite::Find("ui_star_unlit"));
    player.Until(kHint);
    // The rise counts toward missions only after the dialog is dismissed, so it is still 0 while
    // the hint shows.
    EXPECT_EQ(rises(), 0);
    player.Tap(kHint).Wait(1);
    EXPECT_EQ(rises(), 1);
}

}  // namespace
}  // namespace velvaro
