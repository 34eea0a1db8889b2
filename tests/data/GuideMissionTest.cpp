/*
 * Walks through the guide missions in the order of their table and checks how they are judged,
 * counted, stored and rewarded. An action is counted and may complete the current mission;
 * completing it stores its index, and receiving the award moves on to the next. The rewards come
 * from a task that runs on a screen and waits for a presenter between rows. The last tests cut
 * that task short and expect the rest to be given all the same, and once.
 */
#include "data/merge/MergeStore.h"
#include "data/missions/FeatureTutorials.h"
#include "data/missions/RewardPresenter.h"
#include "engine/async/Wait.h"
#include "support/data/DataTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using Action = GuideMissionActionType;

class Missions : public DataTest {
protected:
    static GuideMissionData& Guide() { return Data().GuideMissionData(); }
    static void Do(Action action, int times = 1) {
        while (times-- > 0) DidGuideMission(action);
    }
    // The mission must be open before the deed and complete after it. It ends by taking the award,
    // so calls in a row go through the table mission by mission.
    static void ExpectCompletedBy(const std::function<void()>& deed) {
        SCOPED_TRACE(Guide().Index());
        EXPECT_FALSE(Guide().TryMissionCompleted());
        deed();
        EXPECT_EQ(Guide().GetMissionDidTimes(), Guide().Detail().PreconditionsNum());
        EXPECT_TRUE(Guide().TryMissionCompleted());
        EXPECT_EQ(StoredSettings::GetInt("GuideMission_CompleteIndex"), Guide().Index());
        Guide().DidReceiveAward();
    }
};

TEST_F(Missions, EachKindIsJudgedInItsOwnWay) {
    int refreshes = 0;
    // Fires for actions that the current mission asks for: the two orders count, the meals and the
    // cleaning before them do not.
    Guide().OnCurrentMissionAction.Connect(&watcher, [&] { ++refreshes; });
    // Done before its own mission is current, so it must not help there: the second mission still
    // asks for a meal.
    Do(Action::MealDeliver, 2);
    Do(Action::Clean);
    ExpectCompletedBy([] { Do(Action::Order, 2); });
    EXPECT_EQ(refreshes, 2);
    ExpectCompletedBy([] { Do(Action::MealDeliver); });
    // The third mission wants the bar, and buying some other piece must leave it open.
    Data().FacilityInfo().BuyFacility("oven1");
    ExpectCompletedBy([] { Data().FacilityInfo().Find("bar1")->Buy(); });
    ExpectCompletedBy([] { Data().JobData().Unlock(*Data().JobData().GetJob(JobType::Waiter)); });
    EXPECT_TRUE(Guide().TryMissionCompleted()) << "the bar has already earned the second star";
    Guide().DidReceiveAward();
    // One step short of the end: only the value 3 finishes this tutorial.
    StoredSettings::SetInt(FeatureTutorials::TEACH_GACHA, 2);
    ExpectCompletedBy([] { StoredSettings::SetInt(FeatureTutorials::TEACH_GACHA, 3); });
    ExpectCompletedBy([] { Do(Action::Clean); });
    EXPECT_TRUE(Guide().IsAllMissionComplete());
}

TEST_F(Missions, EachTutorialIsEndedByItsOwnFlag) {
    // The last number is the value that ends the tutorial. It is 0 for the star rating, so a
    // missing key must not read as 0 there.
    const std::tuple<Action, const char*, int> flags[] = {
        {Action::FinishCombineTutorial, "MERGE_TUTORIAL", 1},
        {Action::FinishStarLevelTutorial, "FirstTimeOpenStarRatingLayer", 0},
        {Action::FinishDressUpTutorial, "Teach_Clothes", 1},
        {Action::FinishDivineDressTutorial, "Teach_Gacha", 3}};
    for (const auto& [tutorial, key, ended] : flags) {
        EXPECT_TRUE(FeatureTutorials::IsFirstTime(tutorial)) << key;
        StoredSettings::SetInt(key, ended);
        EXPECT_FALSE(FeatureTutorials::IsFirstTime(tutorial)) << key;
    }
    // This one has no flag of its own: it is over once a job has been unlocked.
    EXPECT_TRUE(FeatureTutorials::IsFirstTime(Action::FinishPositionTutorial));
    Data().JobData().Unlock(*Data().JobData().GetJob(JobType::Waiter));
    EXPECT_FALSE(FeatureTutorials::IsFirstTime(Action::FinishPositionTutorial));
}

TEST_F(Missions, AFaultyRowIsLoggedAndNeverCompletes) {
    for (const auto& [row, error] : {std::pair{"preconditionsType: None", "未設定 GuideMissionActionType: None"},
                                     {"preconditionsType: StarLevelUp, Within: UI_StarRating, PreconditionsId: Moon_1",
                                      "請確認 Moon_1 是否是規定的星級id"}}) {
        Relaunch();
        // The table is replaced after the relaunch and before `Guide` builds the models from it.
        // The doubled braces come out of fmt as single ones.
        Resources::Provide("TableAssets/GuideMissionSO.yaml",
                           fmt::format("Missions: [{{MissionIndex: 1, IsPermanentRecord: true, {}}}]", row));
        EXPECT_FALSE(Guide().TryMissionCompleted());
        EXPECT_TRUE(log.Has(error));
    }
}

TEST_F(Missions, AFeatureOpensWhenItsMissionIsReached) {
    StoredSettings::SetInt("GuideMission_Index", 5);
    EXPECT_TRUE(Guide().IsMissionFirstEnabled(Action::StarLevelUp) &&
                Guide().IsMissionFirstCompleted(Action::UnlockEmployeeJob));
    EXPECT_FALSE(Guide().TryMissionCompleted() || Guide().IsMissionFirstCompleted(Action::StarLevelUp));
    EXPECT_FALSE(Guide().IsMissionFirstEnabled(Action::FinishDivineDressTutorial));
    // No mission of the table asks for DressUp. Such a feature counts as open, with a line in the
    // log, and is not shut for good.
    EXPECT_TRUE(Guide().IsMissionFirstEnabled(Action::DressUp));
    EXPECT_TRUE(log.Has("找不到任務DressUp"));
}

TEST_F(Missions, AfterTheLastNothingCanBeClaimedButActionsStillCount) {
    StoredSettings::SetInt("GuideMission_Index", 7);
    ExpectCompletedBy([] { Do(Action::Clean); });
    for (int run = 0; run < 2; ++run) {
        // Each run adds one cleaning to the one that completed the last mission, hence 3, while
        // the coins stay at the 100 paid once.
        Do(Action::Clean);
        EXPECT_FALSE(Guide().TryMissionCompleted());
        Guide().DidReceiveAward();
        // Quitting stores the cleaning just counted, which would otherwise still be waiting to be
        // written.
        engine->Quit();
        Relaunch();
    }
    EXPECT_EQ(std::tuple(Coins(), Guide().Index(), TimesDone(Action::Clean)), std::tuple(100, 8, 3));
}

TEST_F(Missions, CountsAreStoredAfterABurstOrWhenItGrowsLong) {
    Do(Action::Order);
    Seconds(.9);
    Do(Action::Order);
    Seconds(.9);
    // 1.8 seconds after the first order but only 0.9 after the second: each action starts the wait
    // anew.
    EXPECT_EQ(StoredText("GuideMission_History"), "");
    Seconds(.2);
    EXPECT_EQ(StoredText("GuideMission_History"), R"({"Order":2,"MissionCollection":2})");

    // No time passes here. The 31st cleaning writes the counts at once, and the 32nd waits until
    // it is saved by force.
    Do(Action::Clean, 32);
    EXPECT_EQ(StoredText("GuideMission_History"), R"({"Order":2,"MissionCollection":2,"Clean":31})");
    Guide().SaveHistory(true);
    EXPECT_EQ(StoredText("GuideMission_History"), R"({"Order":2,"MissionCollection":2,"Clean":32})");
}

// Shows each reward for a second.
class NotingPresenter : public RewardPresenter {
public:
    explicit NotingPresenter(std::vector<std::string>& shown) : _shown(shown) {}

    Task<> ShowRecipe(OrderMenuDetailData* recipe) override { return Show(recipe->Id(), 1); }
    Task<> ShowClothes(std::string id, CollectedFragments fragments) override { return Show(id, fragments.after); }
    Task<> ShowMaterial(int kind, int count) override { return Show(fmt::format("kind{}", kind), count); }
    Task<> ShowMaterialSet(int count) override { return Show("set", count); }
    Task<> ShowCoins(int coins) override { return Show("coins", coins); }
    Task<> ShowTickets(int tickets) override { return Show("tickets", tickets); }

private:
    // Takes the text by value, as the coroutine outlives the call that started it. The reward is
    // noted before the wait, so one that is cut short still appears in the list.
    Task<> Show(std::string what, int count) {
        _shown.push_back(fmt::format("{} {}", what, count));
        co_await Delay(1);
    }

    std::vector<std::string>& _shown;
};

// Starts with the award already under way: its first row is being shown when a test begins.
class Rewards : public Missions {
protected:
    // The reward's recipe then earns the second star.
    Rewards() {
        // The presenter must be in place before the award starts, as the task shows its first row
        // through it.
        RewardPresenter::Install(std::make_unique<NotingPresenter>(shown));
        Data().FacilityInfo().BuyFacility("bar1");
        screen->Run(GuideMissionData::ReceiveAward(*Guide().GetRewardDetail("everything"), true));
    }

    static void ExpectEverythingGivenOnce() {
        EXPECT_EQ(std::tuple(Coins(), Data().GachaData().GachaTickets(), Data().StarRatingData().Index()),
                  std::tuple(500, 2, 1));
        EXPECT_EQ(StoredText("CL_hat"), "0,4");
        // The single materials are 1, 3 and 5, and the set adds one to each.
        EXPECT_THAT(MergeStore::GetMaterials(), ElementsAre(2, 4, 6));
    }

    std::vector<std::string> shown;
    // The award runs on this object, so destroying it stands for the player leaving the screen.
    std::unique_ptr<Object> screen = std::make_unique<Object>();
};

TEST_F(Rewards, EachRowWaitsForThePresentationBeforeIt) {
    Seconds(.5);
    // The recipe is still on show, so its star is not given yet. A second later the coins are in
    // while the tickets wait for their turn.
    EXPECT_EQ(std::pair(Coins(), Data().StarRatingData().Index()), std::pair(0, 0));
    Seconds(1);
    EXPECT_EQ(std::pair(Coins(), Data().GachaData().GachaTickets()), std::pair(500, 0));
    // Eight rows of a second each are over by 9.5 seconds.
    Seconds(8);
    EXPECT_THAT(shown,
                ElementsAre("toast 1", "coins 500", "tickets 2", "hat 4", "kind2 3", "set 1", "kind1 1", "kind3 5"));
    ExpectEverythingGivenOnce();
}

TEST_F(Rewards, TheRestIsGivenWhenTheScreenGoes) {
    screen.reset();
    Frames(2);
    ExpectEverythingGivenOnce();
    // The rows after the recipe are given without being shown.
    EXPECT_THAT(shown, ElementsAre("toast 1"));
}

TEST_F(Rewards, TheRestIsGivenWhenTheGameQuits) {
    // Adds an action from within the quitting itself. It must still reach the store, and just
    // once, as the count after the relaunch shows.
    Data().StarRatingData().OnStarRatingUp.Connect(&watcher, [](auto&&...) { Do(Action::StarLevelUp); });
    engine->Quit();
    ExpectEverythingGivenOnce();
    Relaunch();
    ExpectEverythingGivenOnce();
    EXPECT_EQ(TimesDone(Action::StarLevelUp), 1);
}

}  // namespace
}  // namespace velvaro
