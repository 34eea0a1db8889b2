/*
 * Plays the divination screen through the interface and checks both its clothes machine and its
 * cat machine: prices, the daily free draw, rewards, the cat's new look and the tutorial. Each
 * test builds a save, launches a Player on it, taps through the screen and then compares what is
 * shown with the data models. The helpers read those models anew at each call, so a test that
 * compares before and after has to store the earlier value itself. Several tests relaunch in the
 * middle of a draw, because what was paid and won must already be saved by then.
 */
#include <fmt/format.h>

#include "cafe/sound/AudioManager.h"
#include "engine/ui/Text.h"
#include "platform/StoredSettings.h"
#include "screens/divination/GachaLayer.h"
#include "support/app/CatSight.h"
#include "support/app/Player.h"

namespace velvaro {
namespace {

using CatSight::AtWork;
using CatSight::Part;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kDivinationMission = 29;
constexpr double kDay = 24 * 3600;
constexpr std::string_view kRewardHint = "點一下繼續";
constexpr std::string_view kWarning = "變不回來";

// The model can only add tickets, so the difference to the count already held is added. A save
// with 3 tickets gets 2 more to reach 5, and one with 8 gets -3.
Save WithTickets(int tickets) {
    return Saves::AllFeaturesOpen().WithStaff({JobType::Chef}).With([=](DataModal& data) {
        data.GachaData().AddGachaTickets(tickets - data.GachaData().GachaTickets());
    });
}

// The stored number is the tutorial's step: 1 is its beginning with the clothes draw, and 2, used
// further down, is the part with the cat.
Save BeforeTheTutorial() {
    return WithTickets(5).AtMission(kDivinationMission).WithInt(std::string(GachaLayer::TEACH_GACHA), 1);
}

int Tickets(Player& player) {
    return player.Data().GachaData().GachaTickets();
}

// Sums the first progress entry of every collected item. Two tests compare the sum itself with 8
// to 11, which works because their saves start with no fragments.
int Fragments(Player& player) {
    int fragments = 0;
    for (const auto& [id, item] : player.Data().ClothesData().CollectionProgress()) fragments += item->Progress[0];
    return fragments;
}

// Taken from the mission history, which counts clothes draws only. Draws on the cat machine leave
// it unchanged.
int ClothesDraws(Player& player) {
    return player.Data().GuideMissionData().Histories().GetActionDidTimes(GuideMissionActionType::DivineDress);
}

// Needs a save with a waiter at work, as at(0) throws on an empty list. A reroll changes this
// cat's look and name but not its serial, so the same cat is found again afterwards.
Cat& Waiter(Player& player) {
    return *player.Data().CatData().GetCat(player.Data().JobData().GetJob(JobType::Waiter)->Cats.at(0));
}

std::string CellOf(const Cat& cat) {
    return fmt::format("Cat{}", cat.Serial());
}

std::string HeadOf(const Cat& cat) {
    return fmt::format("head_{}_{}", cat.BodyType(), static_cast<int>(cat.BodyShape()));
}

std::string Ball(Player& player) {
    return player.Find("CrystalBall")->Require<SkeletonPlayer>().CurrentAnimationName();
}

// Works after a show that was skipped and after one left to run, since both end at the same hint.
// The wait lets the reward close before the next tap.
Driver& TakeReward(Player& player) {
    return player.Tap(kRewardHint, 10).Wait(3);
}

// Has to start on the clothes page, where the screen opens: the first tap turns to the cat page,
// and from there it would turn away from it.
Driver& PutWaiterInTheBall(Player& player) {
    return player.Tap("NextCrystalButton").Tap("CatBall").Tap(CellOf(Waiter(player)));
}

// Takes a Driver and not a Player so that the result of Relaunch() can be passed straight in.
Driver& GoByTheMission(Driver& player) {
    return player.Tap("MissionButton").Tap("前往").Wait(1).ReadOn().Tap("GachaButton");
}

// Picks up after the clothes draw of the tutorial and stops once the cat draw is tapped, with the
// reward not yet taken. One caller goes on to take it, the other relaunches at that point.
void PlayCatTutorialUpToTheDraw(Player& player) {
    player.ReadOn().Tap("NextCrystalButton").ReadOn().Tap("CatBall").ReadOn().Tap("占卜教學使用").Tap("DrawButton");
}

TEST(Divination, PagesWrapAroundAndLeavingBringsTheCafeBack) {
    Player player{WithTickets(0)};
    const AudioClip* cafeTune = AudioManager::Instance()->Music().Clip();
    player.Tap("GachaButton");
    EXPECT_NE(AudioManager::Instance()->Music().Clip(), cafeTune);
    EXPECT_FALSE(player.Find("MoneyButton"));
    EXPECT_EQ(Ball(player), "ani_01_ball-blue_idel");

    // With two pages, going back from the first must land on the second, and going on from there
    // must return to the first.
    EXPECT_TRUE(player.Tap("PrevCrystalButton").Sees("貓咪占卜"));
    EXPECT_EQ(Ball(player), "ani_01_ball-yellow_idel");
    EXPECT_TRUE(player.Tap("NextCrystalButton").Sees("服裝占卜"));
    // The ball that was turned away must be gone after the flips, not left behind on the track.
    EXPECT_EQ(player.Find("BallTrack")->Children().size(), 1u);

    EXPECT_TRUE(player.Tap("GachaLayer/CloseButton").CanTap("MoneyButton"));
    EXPECT_EQ(AudioManager::Instance()->Music().Clip(), cafeTune);
}

TEST(Divination, ClothesDrawsGrowDearerRunOutAndStartAgainNextDay) {
    Player player{WithTickets(20)};
    player.Tap("GachaButton");
    // The ten prices add up to 16, so 20 tickets leave the 4 that are checked at the end. The
    // eleventh tap is refused until the next day.
    for (const int price : {0, 1, 1, 1, 1, 2, 2, 2, 3, 3}) {
        const int tickets = Tickets(player), fragments = Fragments(player);
        EXPECT_EQ(player.Sees("本次免費"), price == 0);
        if (price) EXPECT_EQ(player.Find("CostBadge/Amount")->Require<Text>().GetText(), std::to_string(price));
        player.Tap("DrawButton").Tap("跳過");
        TakeReward(player);
        EXPECT_EQ(Tickets(player), tickets - price);
        EXPECT_THAT(Fragments(player) - fragments, AllOf(Ge(8), Le(11)));
    }
    EXPECT_TRUE(player.Tap("DrawButton").Sees("明天再來"));
    EXPECT_EQ(ClothesDraws(player), 10);
    // The cat machine keeps its own count, so its free draw is still there when the clothes are
    // sold out.
    EXPECT_TRUE(player.Tap("NextCrystalButton").Sees("本次免費"));

    EXPECT_TRUE(player.Relaunch().Tap("GachaButton").Sees("明天再來"));
    EXPECT_TRUE(player.Back().Away(kDay).Tap("GachaButton").Sees("本次免費"));
    EXPECT_EQ(Tickets(player), 4);
}

// Back a day, a month or a year, or from 00:10 to 23:50 in Taiwan, at once or across a relaunch.
TEST(Divination, AClockSetBackToAnotherDayGivesTheFreeDrawBack) {
    // Each pair is the shift before the draw and the shift after it, in seconds. In the last one
    // 14 h 10 min lead to 00:10, and 1200 seconds back cross midnight to 23:50. A full 365 days
    // back usually lands on the same day and month, which a check that ignores the year would take
    // for today.
    const std::pair<double, double> cases[] = {{0, -kDay}, {0, -31 * kDay}, {0, -365 * kDay}, {14 * 3600 + 600, -1200}};
    for (const auto& [before, shift] : cases) {
        Player player{WithTickets(5)};
        player.Away(before).Tap("GachaButton").Tap("DrawButton").Tap("跳過");
        TakeReward(player);
        EXPECT_FALSE(player.Sees("本次免費")) << shift;
        EXPECT_TRUE(player.Back().Away(shift).Tap("GachaButton").Sees("本次免費")) << shift;

        // Returns to the first day and draws again, so that the second half starts with a used
        // draw. This time the clock moves while the game is not running.
        player.Back().Away(-shift).Tap("GachaButton").Tap("DrawButton").Tap("跳過");
        TakeReward(player);
        EXPECT_FALSE(player.Relaunch().Tap("GachaButton").Sees("本次免費")) << shift;
        EXPECT_TRUE(player.Back().Quit().Away(shift).Relaunch().Tap("GachaButton").Sees("本次免費")) << shift;
    }
}

TEST(Divination, WithoutTicketsADrawIsRefusedAndAnAdPaysForIt) {
    Player player{WithTickets(0)};
    player.Tap("GachaButton").Tap("DrawButton");
    // The first draw is free even without tickets. The second costs one and is refused, and the
    // count of draws staying at 1 shows that nothing was given out.
    TakeReward(player).Tap("DrawButton");
    EXPECT_TRUE(player.Sees("您的占卜券不足"));
    EXPECT_EQ(ClothesDraws(player), 1);

    player.Tap("WatchButton").Wait(12);
    TakeReward(player).Back().Wait(.5);
    EXPECT_EQ(player.Find("Tickets/Amount")->Require<Text>().GetText(), "1");
    player.Tap("DrawButton");
    TakeReward(player);
    EXPECT_EQ(ClothesDraws(player), 2);
    EXPECT_EQ(player.Find("Tickets/Amount")->Require<Text>().GetText(), "0");
}

TEST(Divination, ADrawTappedDuringAFlipIsNotSoldAtTheOtherMachinesPrice) {
    // The GachaCost call uses up the free clothes draw, so with no tickets only the cat machine
    // has something free to offer.
    Player player{WithTickets(0).With([](DataModal& data) { data.GachaData().GachaCost("Clothing", 0); })};
    player.Tap("GachaButton").Tap("NextCrystalButton");
    // Both taps go to fixed points without waiting for the buttons to be ready, so the second one
    // falls into the flip. If it bought clothes at the cat machine's free price, fragments would
    // appear.
    player.TapAt(player.CenterOf("NextCrystalButton")).TapAt(player.CenterOf("DrawButton")).Wait(5);
    EXPECT_TRUE(player.Sees("服裝占卜"));
    EXPECT_EQ(Fragments(player), 0);
}

TEST(Divination, TheSkipButtonAndTheBackKeyCutTheShowShortAndKeepTheReward) {
    Player player{WithTickets(2)};
    player.Tap("GachaButton").Tap("DrawButton").Wait(2);
    EXPECT_EQ(Ball(player), "ani_01_ball-blue_gasha");
    // While the show runs, neither a second draw nor a change of page may be possible.
    EXPECT_FALSE(player.CanTap("DrawButton") || player.CanTap("NextCrystalButton"));
    TakeReward(player);

    // The draw above was the free one. These two cost one ticket each, which uses up both tickets
    // and brings the count to three.
    for (const bool byKey : {false, true}) {
        player.Tap("DrawButton").Wait(.5);
        byKey ? player.Back() : player.Tap("跳過");
        EXPECT_EQ(Ball(player), "ani_01_ball-blue_idel");
        EXPECT_FALSE(AudioManager::Instance()->Channel(5).IsPlaying());
        EXPECT_TRUE(TakeReward(player).CanTap("DrawButton"));
    }
    EXPECT_EQ(ClothesDraws(player), 3);
    EXPECT_EQ(Tickets(player), 0);
}

TEST(Divination, APaidClothesDrawIsCollectedOnceWhenTheGameQuits) {
    // The game quits right after the tap, during the show and late in it. The range of 8 to 11
    // fragments also rules out a double reward, which would give at least 16.
    for (const double seconds : {0., 1.5, 5.}) {
        SCOPED_TRACE(seconds);
        Player player{WithTickets(1).With([](DataModal& data) { data.GachaData().GachaCost("Clothing", 0); })};
        player.Tap("GachaButton").Tap("DrawButton").Wait(seconds);
        player.Relaunch();
        EXPECT_EQ(Tickets(player), 0);
        EXPECT_THAT(Fragments(player), AllOf(Ge(8), Le(11)));
        EXPECT_EQ(ClothesDraws(player), 1);
    }
}

TEST(Divination, ACatDrawNeedsACatAndTheDaysFirstNeedsConsent) {
    Player player{WithTickets(1)};
    const std::string before = Waiter(player).GetSaveString();
    EXPECT_TRUE(player.Tap("GachaButton").Tap("NextCrystalButton").Tap("DrawButton").Sees("尚未選取交換貓咪"));
    // The wait lets the first notice disappear, so that the second check sees a new one. Closing
    // the list without a choice must leave the ball empty.
    EXPECT_TRUE(player.Wait(4).Tap("CatBall").Back().Sees("尚未選取交換貓咪"));

    // Closing the list keeps the cat that was chosen before.
    player.Tap("CatBall").Tap(CellOf(Waiter(player))).Tap("CatBall").Tap("CatChoice/CloseButton");
    EXPECT_TRUE(player.Tap("DrawButton").Sees(kWarning));
    // Declining by the button and by the back key both leave the cat as it was and the free draw
    // unspent.
    EXPECT_TRUE(player.Tap("再想想").Tap("DrawButton").Back().Sees("本次免費"));
    EXPECT_EQ(Waiter(player).GetSaveString(), before);

    player.Tap("DrawButton").Tap("確認");
    // With the show under way, a tap on the ball must not open the list to swap the cat.
    EXPECT_FALSE(player.TapAt(player.CenterOf("CrystalBall")).Sees("選擇貓咪"));
    EXPECT_FALSE(TakeReward(player).Tap("DrawButton").Sees(kWarning));
    EXPECT_EQ(Tickets(player), 0);
    player.Tap("跳過");
    TakeReward(player);
    EXPECT_EQ(player.Find("RoleRoot")->Scale(), Vec2(1));
    EXPECT_EQ(Part(*player.Find("RoleRoot"), "head"), HeadOf(Waiter(player)));

    player.Back().Away(kDay).Tap("GachaButton");
    EXPECT_TRUE(PutWaiterInTheBall(player).Tap("DrawButton").Sees(kWarning));
}

TEST(Divination, ARerolledCatShowsInTheWardrobeAndAtWorkAndAfterARelaunch) {
    Player player{WithTickets(0)};
    const std::string cell = CellOf(Waiter(player)), oldHead = HeadOf(Waiter(player));
    player.Tap("ClosetButton").Tap(cell).Tap("WardrobeGachaButton");
    PutWaiterInTheBall(player).Tap("DrawButton").Tap("確認");
    // Read straight after the consent, before the gift box opens: the data and the cat at work
    // have the new look already, while the screen still shows the old one.
    const std::string head = HeadOf(Waiter(player)), name = Waiter(player).Name();
    ASSERT_NE(head, oldHead);
    EXPECT_EQ(Part(AtWork(JobType::Waiter), "head"), head);
    EXPECT_EQ(Part(*player.Find("RoleRoot"), "head"), oldHead) << "the surprise is kept for the gift box";

    EXPECT_TRUE(TakeReward(player).Back().Wait(.5).Sees(name));
    // The screen was entered from the wardrobe, so leaving it must lead back there and not to the
    // cafe.
    EXPECT_FALSE(player.Find("MoneyButton"));
    EXPECT_EQ(Part(*player.Back().Wait(.5).Find(cell), "head"), head);

    player.Relaunch();
    EXPECT_EQ(Part(AtWork(JobType::Waiter), "head"), head);
    EXPECT_EQ(Waiter(player).Name(), name);
    EXPECT_EQ(CellOf(Waiter(player)), cell);
}

TEST(Divination, TheTutorialGivesTwoFreeDrawsAndACat) {
    for (const Vec2 window : {Screen::kDesignSize, Vec2{1920, 1080}}) {
        Player player{BeforeTheTutorial(), window};
        GoByTheMission(player).Until("我是露娜").Back().ReadOn().Tap("DrawButton");
        TakeReward(player);
        PlayCatTutorialUpToTheDraw(player);
        TakeReward(player).Until("一表貓才").Back().ReadOn();

        // The tutorial's two draws use up neither the tickets nor the free draw of the day.
        EXPECT_TRUE(player.Sees("本次免費"));
        EXPECT_EQ(Tickets(player), 5);
        EXPECT_EQ(player.Data().CatData().Cats().size(), 3u);
        EXPECT_GE(Fragments(player), 8);
        EXPECT_TRUE(player.Data().GuideMissionData().TryMissionCompleted());
        player.Back().Tap("下次再說").Wait(1);
        EXPECT_TRUE(player.CanTap("SurvayButton") && player.CanTap("GachaButton"));
    }
}

TEST(Divination, LunaSpeaksAtTheEnginesPace) {
    Player player{BeforeTheTutorial()};
    GoByTheMission(player).Until("水晶球");
    const int64_t from = Clock::Frame();
    player.Until("你會來了。");
    // Ten characters at .04 seconds each make .4 seconds, measured in frames and allowed to be off
    // by one frame.
    EXPECT_NEAR((Clock::Frame() - from) * Driver::kFrameSeconds, 10 * .04, Driver::kFrameSeconds) << "ten characters";
}

TEST(Divination, ARelaunchInTheTutorialGoesOnFromTheLastDraw) {
    Player player{BeforeTheTutorial()};
    GoByTheMission(player).Until("我是露娜");
    player.Relaunch().Tap("GachaButton").ReadOn().Tap("DrawButton");

    // The clothes draw was tapped before this relaunch, so the tutorial resumes with the cat and
    // must not give the clothes a second time.
    GoByTheMission(player.Relaunch()).Until("我就知道你會回來");
    PlayCatTutorialUpToTheDraw(player);

    // The cat draw was tapped as well, so the tutorial is over now: the screen opens ready for
    // use, with the mission done and the cat in the house.
    EXPECT_TRUE(player.Relaunch().Tap("GachaButton").CanTap("DrawButton"));
    EXPECT_EQ(ClothesDraws(player), 1);
    EXPECT_EQ(player.Data().CatData().Cats().size(), 3u);
    EXPECT_TRUE(player.Data().GuideMissionData().TryMissionCompleted());
}

// Whatever the step and whatever the content lacks, the screen closes by its button and by the back key.
TEST(Divination, ATutorialThatCannotBePlayedEndsAndTheScreenCanBeLeft) {
    const std::string key{GachaLayer::TEACH_GACHA};
    {
        Player player{WithTickets(5).WithInt(key, -7)};
        player.Tap("GachaButton");
        EXPECT_TRUE(player.log.Has(R"(The stored "Teach_Gacha" is damaged)"));
        EXPECT_TRUE(player.Tap("GachaLayer/CloseButton").CanTap("MoneyButton"));
        EXPECT_TRUE(player.Tap("GachaButton").Back().CanTap("MoneyButton"));
    }

    // Starts at the cat step with content that lacks the row for the tutorial's cat, so the
    // tutorial has to give up once the list is opened.
    Lacking player(BeforeTheTutorial().WithInt(key, 2), "CatSO", "Cat_0001");
    for (const char* leave : {"GachaLayer/CloseButton", ""}) {
        player.Tap("GachaButton").ReadOn().Tap("NextCrystalButton").ReadOn().Tap("CatBall").Wait(1);
        EXPECT_TRUE(player.log.Has(R"(The divination tutorial ends at step 2: CatSO has no row "Cat_0001")"));
        // The first Back closes the cat list. The way out under test comes after it, and an empty
        // name stands for the back key.
        player.Back();
        EXPECT_TRUE((*leave ? player.Tap(leave) : player.Back()).CanTap("MoneyButton")) << leave;
    }
    EXPECT_EQ(StoredSettings::GetInt(key), 2) << "nothing is made up for the server";
}

}  // namespace
}  // namespace velvaro
