// The tables of what the player buys and improves: furniture, recipes, jobs and star levels.
#include "content/TableContentTest.h"
#include "engine/core/Codec.h"
#include "engine/core/Resources.h"

namespace velvaro {
namespace {

using CafeTables = TableContentTest;
using Texts = std::vector<std::string>;

// Named apart because stools break the rule for the shop: above level 0 they are neither shown nor
// priced, and reach the player through the links of another facility.
const std::string kStools = "吧台椅子";
// These stand, shabby, before the first cleaning.
const std::set<std::string> kShabbyTypes{"場景",     "咖啡廳建築", "人行道",     "大門",       "大廳牆面", "大廳地板",
                                         "廚房牆面", "廚房地板",   "露天檯牆面", "露天檯地板", "咖啡機",   "洗碗槽",
                                         "烤箱",     "中島",       "食品出餐區", "飲品出餐區"};
// These types have no level 0 row, so the player owns none of them at the start.
const std::set<std::string> kOtherTypes{"雙人桌椅1", "雙人桌椅2", "四人桌椅", "吧台",    kStools,
                                        "櫃檯",      "飲品檯",    "點心櫃",   "自助區",  "大廳裝飾",
                                        "廚房冰箱",  "廚房裝飾",  "候位區",   "店外裝飾"};

// The middle part of a facility's id, by which the shop groups and finds its rows.
std::string TypeToken(const std::string& id) {
    // For "L_twotable1_001" start is 2 and the next underscore stands at 11, which leaves nine
    // characters: "twotable1". An id without a second underscore gives all that follows the first,
    // and one without any gives itself, since npos + 1 wraps to 0.
    const size_t start = id.find('_') + 1;
    return id.substr(start, id.find('_', start) - start);
}

TEST_F(CafeTables, EveryFacilityTypeComesInThreeThemesUnlockedInAChain) {
    Ids types = kShabbyTypes;
    types.insert(kOtherTypes.begin(), kOtherTypes.end());
    for (const auto& facility : facilities) {
        const auto row = Row("FacilitySO", facility.id);
        EXPECT_TRUE(IsIn(facility.type, types));
        EXPECT_TRUE(IsIn(facility.label, {"大廳", "廚房", "店外", "露天檯"}));
        // Level 0 is owned from the start and whatever lies above it is sold, stools excepted. The
        // equations hold both ways: a shown row without a price fails, and so does a hidden row
        // with one.
        EXPECT_EQ(facility.owned, facility.level == 0);
        EXPECT_EQ(facility.show, facility.level > 0 && facility.type != kStools);
        EXPECT_EQ(facility.price > 0, facility.show);
        EXPECT_LE(facility.Skills.size(), 1u) << "only the first skill counts";
        ExpectKnown(facility.Skills);

        // A first theme can be bought at once. From level 2 on a theme must name the one below it
        // of its own type, so level 3 leads back to 1 through 2.
        EXPECT_EQ(facility.locked, facility.show && facility.level > 1);
        if (!facility.locked) continue;
        const auto* key = FindRow(facilities, &FacilityInfoDetail::id, facility.preconditions);
        EXPECT_TRUE(key && key->type == facility.type && key->level == facility.level - 1)
            << "\"" << facility.preconditions << "\" is not the theme before it";
    }
    for (const std::string& type : types) {
        // The levels are compared as a list in row order, without sorting, so a gap, a repeat or a
        // row out of place fails. For a shabby type {0, 1, 2, 3, 4} loses its 4 and passes.
        std::vector<int> levels;
        for (const auto& facility : facilities)
            if (facility.type == type) levels.push_back(facility.level);
        // Further themes are welcome.
        std::erase_if(levels, [](int level) { return level > 3; });
        const auto expected = kShabbyTypes.contains(type) ? std::vector{0, 1, 2, 3} : std::vector{1, 2, 3};
        EXPECT_EQ(levels, expected) << "FacilitySO, the rows of " << type;
    }
}

TEST_F(CafeTables, FacilityLinksResolveAndFormNoCycle) {
    // Gives the search for cycles its next steps. An id without a row yields an empty list, so a
    // broken link ends the search quietly and is reported by the membership check instead.
    const auto links = [this](const std::string& id) {
        const auto* facility = FindRow(facilities, &FacilityInfoDetail::id, id);
        return facility ? facility->linkings : Texts{};
    };
    Ids linked;
    for (const auto& facility : facilities) {
        const auto row = Row("FacilitySO", facility.id);
        EXPECT_FALSE(facility.linkings.empty());
        // A lone "-" states that a row links to nothing. An empty list does not mean the same and
        // fails above.
        if (facility.linkings == Texts{"-"}) continue;
        for (const std::string& link : facility.linkings) EXPECT_TRUE(IsIn(link, facilityIds));
        EXPECT_FALSE(LeadsToItself(facility.id, links));
        linked.insert(facility.linkings.begin(), facility.linkings.end());
    }
    // Needs a second pass, because the link to a row may stand in a later row. Stools pass only
    // through this last condition, being neither shown nor owned.
    for (const auto& facility : facilities)
        EXPECT_TRUE(facility.show || facility.owned || linked.contains(facility.id))
            << "FacilitySO, row " << facility.id << ": neither sold nor linked";
}

TEST_F(CafeTables, ATypeTokenFindsOnlyItsOwnTypeWithinAnArea) {
    for (const auto& facility : facilities) {
        const auto row = Row("FacilitySO", facility.id);
        const std::string token = TypeToken(facility.id);
        // Every row meets every row. Rows of one type must share their token and area, and no id
        // of another type in that area may contain the token at any place, not just in its middle
        // part. Different areas may reuse a token: "wall" serves both "L_wall_002" and
        // "K_wall_002".
        for (const auto& other : facilities) {
            if (other.type == facility.type) {
                EXPECT_EQ(TypeToken(other.id), token);
                EXPECT_EQ(other.label, facility.label);
            } else if (other.label == facility.label) {
                EXPECT_THAT(other.id, testing::Not(testing::HasSubstr(token)));
            }
        }
    }
}

TEST_F(CafeTables, HoldWhatTheFirstPlayTutorialGives) {
    for (const std::string id :
         {"O_scene_002", "O_building_002", "O_sidewalk_002", "L_door_002", "L_wall_002", "L_floor_002", "L_drink_001",
          "L_pick_001", "L_twotable1_001", "L_coffee_001", "L_counter_001", "K_wall_002", "K_floor_002", "K_oven_001",
          "K_pick_001", "K_island_001", "K_sink_001"}) {
        // The number in an id is not its level: "L_wall_002" and "L_drink_001" must both be at
        // level 1.
        const auto* facility = FindRow(facilities, &FacilityInfoDetail::id, id);
        EXPECT_TRUE(facility && facility->level == 1) << "FacilitySO, row " << id << ": must be a first theme";
        if (facility && id == "L_twotable1_001") EXPECT_EQ(facility->type, "雙人桌椅1") << "FacilitySO, row " << id;
    }
    // Five recipes have to give four distinct types, so exactly two of them share one. Losing or
    // changing a recipe whose type is unique leaves a pipeline without a starter.
    std::set<FoodType> pipelines;
    for (const std::string id : {"Food_0001", "Food_0007", "Food_0024", "Drink_0001", "Drink_0002"}) {
        const auto* recipe = FindRow(recipes, &OrderMenuDetail::id, id);
        ASSERT_TRUE(recipe) << "OrderMenuSO lacks row " << id;
        pipelines.insert(recipe->type);
    }
    EXPECT_EQ(pipelines.size(), 4u) << "OrderMenuSO: the starter recipes must use every kitchen pipeline";
}

TEST_F(CafeTables, RecipesHaveFiveLevelsAndBillsThatAddUp) {
    const auto drinks = std::ranges::count(recipes, FoodType::Drink, &OrderMenuDetail::type);
    EXPECT_GE(drinks, 15) << "OrderMenuSO";
    EXPECT_GE(std::ssize(recipes) - drinks, 30) << "OrderMenuSO";

    const Ids levelTypes = IdsOf("MenuLevelSO", recipeLevels, &OrderMenuLevelDetailList::LevelType);
    for (const auto& recipe : recipes) {
        const auto row = Row("OrderMenuSO", recipe.id);
        EXPECT_TRUE(IsIn(recipe.levelUpgrade, levelTypes));
        EXPECT_GT(recipe.profit, 0);
        EXPECT_EQ(recipe.price - recipe.cost, recipe.profit);
    }
    const Ids starNames = IdsOf("StarLevelSO", stars, &StarLevelInfoDetail::Name);
    for (const auto& steps : recipeLevels) {
        const auto row = Row("MenuLevelSO", steps.LevelType);
        EXPECT_EQ(steps.Details.size(), 4u);
        // The recipe's own row counts as level 1, so the steps are numbered from 2 and four of
        // them end at level 5.
        for (int level = 2; const auto& step : steps.Details) {
            EXPECT_EQ(step.Level, level++);
            EXPECT_EQ(step.Price - step.Cost, step.Profit);
            EXPECT_TRUE(IsIn(step.PreconditionStarRating, starNames));
        }
    }
}

TEST_F(CafeTables, JobsAgreeWithTheirSlotsAndHaveTenLevels) {
    const auto jobs = ResourcesLoadSO<JobSO>().Jobs;
    const Texts names{"Waiter", "Chef", "Bartender", "Cashier", "Dishwasher"};
    const Yaml& points = Resources::ReadYaml("Prefabs/Cafe/Cafe")["GamePoints"];
    // The loop reads the names by the index of the job, so a different count has to stop the test
    // here.
    ASSERT_EQ(jobs.size(), names.size()) << "JobSO";
    for (size_t tab = 0; tab < jobs.size(); ++tab) {
        const Job& job = jobs[tab];
        const auto row = Row("JobSO", job.Id);
        // The order of the rows matters: row 0 must have the type value 1. The same index picks
        // the name that the slot ids contain and that forms keys such as
        // "WaiterStandByTransforms".
        EXPECT_EQ(static_cast<size_t>(job.Type), tab + 1) << "missions open a job's tab by its type";

        Texts ownSlots;
        for (const Employee& slot : slots)
            if (slot.Type == job.Type) ownSlots.push_back(slot.Id);
        // The order is compared too, so a job must list its slots in the sequence of their own
        // table.
        EXPECT_EQ(job.Employees, ownSlots);
        EXPECT_THAT(ownSlots, testing::Each(testing::HasSubstr(names[tab])));
        EXPECT_GE(ownSlots.size(), job.Type == JobType::Waiter ? 3u : 1u);
        if (job.Type == JobType::Chef) EXPECT_EQ(ownSlots.size(), 4u) << "the kitchen has four places";
        EXPECT_LE(ownSlots.size(), points[names[tab] + "StandByTransforms"].As<Texts>().size())
            << "the cafe has no spot for the last of them";

        const auto levelRow = Row("JobLevelSO", names[tab]);
        const auto* levels = FindRow(jobLevels, &JobLevel::Type, job.Type);
        ASSERT_TRUE(levels);
        EXPECT_GE(levels->Details.size(), 10u);
        // Levels count from 0, so ten rows reach level 9. A cost of 0 belongs to the last row and
        // to no other, and comparing addresses tells which row that is.
        for (int level = 0; const auto& step : levels->Details) {
            EXPECT_EQ(step.Level, level++);
            EXPECT_EQ(step.UpgradeCost == 0, &step == &levels->Details.back()) << "level " << step.Level;
            ExpectKnown(step.Skills);
        }
    }
}

TEST_F(CafeTables, EveryJobSlotCanBeOpened) {
    // A slot waits for its precondition and for the earlier slots of its job.
    const auto waitsFor = [this](const std::string& id) {
        // An id that is no slot, be it a facility or none at all, ends the search.
        const Employee* slot = FindRow(slots, &Employee::Id, id);
        if (!slot) return Texts{};
        // Earlier means a lower address, which is row order because slot points into this same
        // table. If the first slot of a job named the second as its precondition, the second would
        // wait for the first in turn, and the search would come back to its start.
        Texts ids{slot->Precondition};
        for (const Employee& other : slots)
            if (&other < slot && other.Type == slot->Type) ids.push_back(other.Id);
        return ids;
    };
    for (const Employee& slot : slots) {
        const auto row = Row("EmployeeSO", slot.Id);
        if (!IsNone(slot.Precondition) && !slotIds.contains(slot.Precondition))
            EXPECT_TRUE(IsIn(slot.Precondition, facilityIds));
        EXPECT_FALSE(LeadsToItself(slot.Id, waitsFor));
        // The draw that a slot names must exist and must yield a cat, so the clothing draw is
        // ruled out.
        EXPECT_TRUE(IsIn(slot.GachaCat, drawIds));
        EXPECT_NE(slot.GachaCat, "Clothing");
    }
}

TEST_F(CafeTables, EveryStarLevelCanBeReachedFromTheOneBefore) {
    EXPECT_GE(stars.size(), 15u) << "StarLevelSO";
    const int furniture = Sum(facilities, &FacilityInfoDetail::evaluate);
    // A job counts with the value of its last level alone, taken as a total, whereas the recipes
    // below add up their steps.
    const int service = Sum(slots, &Employee::Evaluate) + Sum(jobLevels, [](const JobLevel& job) {
                            return job.Details.empty() ? 0 : job.Details.back().Evaluate;
                        });
    Ids reached;
    // Recipes rise only as far as the star levels already reached allow.
    const auto bestEvaluation = [&](const OrderMenuDetail& recipe) {
        // Adds steps up to the first one whose star level is not reached, and later ones do not
        // count even if theirs is. A recipe worth 5 with steps of 2 and 3, of which only the first
        // is open, gives 7.
        int total = recipe.evaluate;
        const auto* steps = FindRow(recipeLevels, &OrderMenuLevelDetailList::LevelType, recipe.levelUpgrade);
        if (!steps) return total;
        for (const auto& step : steps->Details) {
            if (!reached.contains(step.PreconditionStarRating)) break;
            total += step.Evaluate;
        }
        return total;
    };
    // The first row is measured against itself, so its lower bounds always hold. Each later row
    // must ask for at least as much as the one before it, and for no more than the tables can
    // yield.
    const StarLevelInfoDetail* before = &stars.front();
    for (const auto& star : stars) {
        const auto row = Row("StarLevelSO", star.Name);
        const auto within = [](int least, int most) { return testing::AllOf(testing::Ge(least), testing::Le(most)); };
        EXPECT_THAT(star.FacilityEvaluation, within(before->FacilityEvaluation, furniture));
        EXPECT_THAT(star.ServiceEvaluation, within(before->ServiceEvaluation, service));
        EXPECT_THAT(star.FoodEvaluation, within(before->FoodEvaluation, Sum(recipes, bestEvaluation)));
        EXPECT_THAT(star.Level, within(1, 3)) << "an emblem has three stars";
        EXPECT_GT(star.ADRewardMoney, 0);
        ExpectKnown(star.Skills);
        // Added after the checks, so that a star level cannot count recipe levels which it opens
        // itself.
        reached.insert(star.Name);
        before = &star;
    }
}

}  // namespace
}  // namespace velvaro
