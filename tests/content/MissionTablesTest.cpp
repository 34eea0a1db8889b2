// The guide missions and the rewards: nothing here may leave a player stuck.
#include "content/TableContentTest.h"
#include "data/missions/FeatureTutorials.h"

namespace velvaro {
namespace {

using MissionTables = TableContentTest;
using Action = GuideMissionActionType;
using Guide = WithinMissionGuide;

TEST_F(MissionTables, RewardsHoldOnlyWhatCanBePaid) {
    for (const auto& reward : rewards) {
        const auto row = Row("RewardSO", reward.Id);
        EXPECT_FALSE(reward.Content.empty());
        // A recipe or a garment must name a row of its table and materials must name one of the
        // listed groups. The last branch looks only at the type, so a type that is spelled wrongly
        // ends up there and fails.
        for (const auto& item : reward.Content) {
            EXPECT_GT(item.Value, 0);
            if (item.Type == "RECIPE")
                EXPECT_TRUE(IsIn(item.Content, recipeIds));
            else if (item.Type == "CLOTHING")
                EXPECT_TRUE(IsIn(item.Content, clothesIds));
            else if (item.Type == "MERTIALS")
                EXPECT_TRUE(IsIn(item.Content, {"ALL", "DYNAMIC", "FRUIT", "TEA", "CEREAL"}));
            else
                EXPECT_TRUE(IsIn(item.Type, {"C_MONEY", "GACHA"}));
        }
    }
}

TEST_F(MissionTables, MissionsAreNumberedWithoutGapsAndCountWhatIsReported) {
    EXPECT_GE(missions.size(), 60u) << "GuideMissionSO";
    // The actions that may be counted from the start of the mission, since the player can repeat
    // them at will. A mission for another action must use the permanent record.
    const std::set<Action> endless{Action::Order, Action::MealDeliver, Action::Checkout, Action::Clean};
    // The rows must stand in the order of their numbers, beginning with 1. The counter follows the
    // rows and not the indices, so after a gap each later row fails too: with 1, 2, 4, 5 both 4
    // and 5 are reported.
    for (int number = 1; const auto& mission : missions) {
        const auto row = Row("GuideMissionSO", mission.MissionIndex);
        EXPECT_EQ(mission.MissionIndex, number++);
        EXPECT_TRUE(IsIn(mission.RewardID, rewardIds));
        EXPECT_GT(mission.preconditionsNum, 0);
        EXPECT_THAT(mission.preconditionsType,
                    testing::Not(testing::AnyOf(Action::None, Action::UnlockSkyterrace, Action::MissionCollection)));
        EXPECT_TRUE(mission.IsPermanentRecord || endless.contains(mission.preconditionsType))
            << "a player who did this early might not be able to do it again";
    }
}

TEST_F(MissionTables, MissionsJudgedByStateNameTheirTargetAndItsScreen) {
    // Maps a facility's label to the guide that opens its tab. The keys must match the labels in
    // FacilitySO character for character.
    const std::map<std::string, Guide> tabs{{"大廳", Guide::UI_FacivlityWithLobby},
                                            {"廚房", Guide::UI_FacivlityWithKichen},
                                            {"店外", Guide::UI_FacivlityWithOutside},
                                            {"露天檯", Guide::UI_FacivlityWithOutdoor}};
    // A star mission names its target by id and level together: id "A" at level 2 becomes "A_2". A
    // level that the table lacks is therefore reported as an unknown name.
    const Ids starKeys = IdsOf("StarLevelSO", stars, [](const StarLevelInfoDetail& star) {
        return fmt::format("{}_{}", star.Id, star.Level);
    });
    for (const auto& mission : missions) {
        const auto row = Row("GuideMissionSO", mission.MissionIndex);
        const std::string& target = mission.PreconditionsId;
        if (mission.preconditionsType == Action::BuyFacility) {
            // Has to stop the test, because the facility found next is dereferenced.
            ASSERT_TRUE(IsIn(target, facilityIds));
            const auto* facility = FindRow(facilities, &FacilityInfoDetail::id, target);
            EXPECT_TRUE(facility->show);
            // A label that the map lacks makes at() throw, which fails the test, so a new tab
            // needs an entry in the map above.
            EXPECT_EQ(mission.Within, tabs.at(facility->label));
            EXPECT_THAT(mission.Description, testing::HasSubstr(facility->name));
        } else if (mission.preconditionsType == Action::UnlockEmployeeJob) {
            EXPECT_TRUE(IsIn(target, slotIds));
            EXPECT_EQ(mission.Within, Guide::UI_Job);
        } else if (mission.preconditionsType == Action::StarLevelUp) {
            EXPECT_TRUE(IsIn(target, starKeys));
            EXPECT_EQ(mission.Within, Guide::UI_StarRating);
        } else {
            // Relies on the order of the enumerators: whatever lies between UI_Facivlity and
            // UI_Job counts as a screen that shows a state. A guide inserted between those two
            // joins the range without a change here.
            const bool showsState = (mission.Within >= Guide::UI_Facivlity && mission.Within <= Guide::UI_Job) ||
                                    mission.Within == Guide::UI_StarRating;
            // Counts upgrades although it leads to the jobs screen, so it is taken out before the
            // rule about such screens is applied. The target may be empty; otherwise it must be
            // one of the listed jobs.
            if (mission.preconditionsType == Action::UpgradeEmployee) {
                EXPECT_EQ(mission.Within, Guide::UI_Job);
                if (!target.empty())
                    EXPECT_TRUE(IsIn(target, {"Waiter", "Chef", "Bartender", "Cashier", "Dishwasher"}));
            } else if (mission.IsPermanentRecord && !FeatureTutorials::IsTutorial(mission.preconditionsType)) {
                EXPECT_FALSE(showsState) << "the card would show a state in place of the count";
            }
            // Missions that count are done here. Only the three kinds judged by state go on to the
            // check that their number is 1.
            continue;
        }
        EXPECT_EQ(mission.preconditionsNum, 1) << "the card shows a state as 0 or 1";
    }
}

TEST_F(MissionTables, NoMissionNeedsAFeatureThatIsStillShut) {
    // The tutorial that must have its mission before, or in the same row as, the first mission
    // that leads to the screen.
    const std::map<Guide, Action> screenGates{{Guide::UI_Job, Action::FinishPositionTutorial},
                                              {Guide::UI_StarRating, Action::FinishStarLevelTutorial},
                                              {Guide::UI_FoodResearch, Action::FinishCombineTutorial},
                                              {Guide::UI_Storage, Action::FinishCombineTutorial},
                                              {Guide::UI_Cat, Action::FinishDressUpTutorial},
                                              {Guide::UI_Clothes, Action::FinishDressUpTutorial},
                                              {Guide::UI_Gacha, Action::FinishDivineDressTutorial}};
    // The wardrobe and divination need a cat, and the jobs tutorial hires the first.
    const std::map<Action, Action> actionGates{{Action::UnlockEmployeeJob, Action::FinishPositionTutorial},
                                               {Action::UpgradeEmployee, Action::FinishPositionTutorial},
                                               {Action::FinishDressUpTutorial, Action::FinishPositionTutorial},
                                               {Action::FinishDivineDressTutorial, Action::FinishPositionTutorial},
                                               {Action::GenerateElement, Action::FinishCombineTutorial},
                                               {Action::CombineMaterial, Action::FinishCombineTutorial},
                                               {Action::Research, Action::FinishCombineTutorial},
                                               {Action::DressUp, Action::FinishDressUpTutorial},
                                               {Action::UpgradeDressUp, Action::FinishDressUpTutorial},
                                               {Action::DivineDress, Action::FinishDivineDressTutorial}};

    // Grows with the rows, so it holds the actions of all missions up to the present one. The
    // result therefore depends on the order of the table.
    std::set<Action> met;
    // A screen or action without an entry in the map counts as open.
    const auto isOpen = [&met](const auto& gates, auto key) {
        return !gates.contains(key) || met.contains(gates.at(key));
    };
    for (const auto& mission : missions) {
        const auto row = Row("GuideMissionSO", mission.MissionIndex);
        // Inserted before the checks, so that a tutorial's own mission may lead to the screen
        // which that tutorial opens. A mission with FinishPositionTutorial and UI_Job passes,
        // while an UnlockEmployeeJob in an earlier row fails.
        met.insert(mission.preconditionsType);
        EXPECT_TRUE(isOpen(screenGates, mission.Within));
        EXPECT_TRUE(isOpen(actionGates, mission.preconditionsType));
    }
    // The loop above notices a lacking tutorial only if some mission needs it. This one asks for
    // the tutorial of every gated screen, whether or not a mission leads there.
    for (const auto& [screen, gate] : screenGates)
        EXPECT_TRUE(met.contains(gate)) << "GuideMissionSO lacks the tutorial mission of action "
                                        << static_cast<int>(gate);
}

// The jobs tutorial cannot be left without hiring, and the player may have spent every coin before it.
TEST_F(MissionTables, TheFirstWaiterIsFree) {
    const Employee* first = FindRow(slots, &Employee::Type, JobType::Waiter);
    ASSERT_TRUE(first) << "EmployeeSO";
    const auto row = Row("EmployeeSO", first->Id);
    EXPECT_EQ(first->Cost, 0);
    EXPECT_TRUE(IsNone(first->Precondition));
}

TEST_F(MissionTables, NoMissionCountsMoreThanTheGameHolds) {
    const auto prices = ResourcesLoadSO<GachaFrequencySO>().Frequences;
    const auto* clothing = FindRow(prices, &GachaFrequency::GachaType, "Clothing");
    ASSERT_TRUE(clothing) << "GachaFrequencySO";
    // The highest count that each of these actions can reach. A job with 10 levels in its details
    // adds 9 upgrades, because the first entry is where it starts; with a second job of 5 the
    // limit is 13.
    const std::map<Action, size_t> most{
        {Action::CleanOutside, 1},
        {Action::CleanLobby, 1},
        {Action::CleanKitchen, 1},
        {Action::UpgradeRecipe, recipes.size() * 4},
        {Action::UpgradeEmployee, Sum(jobLevels, [](const JobLevel& job) { return job.Details.size() - 1; })},
        {Action::CollectStory, ResourcesLoadSO<StoryContentSO>().Contents.size()},
        // More would make the player wait for tomorrow.
        {Action::DivineDress, clothing->Details.size()}};
    for (const auto& mission : missions) {
        // Actions outside the map have no limit in this test.
        if (!most.contains(mission.preconditionsType)) continue;
        // The cast turns a negative count into a huge one, so that fails too.
        EXPECT_LE(static_cast<size_t>(mission.preconditionsNum), most.at(mission.preconditionsType))
            << "GuideMissionSO, row " << mission.MissionIndex;
    }
}

}  // namespace
}  // namespace velvaro
