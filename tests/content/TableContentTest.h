// A fixture holding the shipped tables, read by the game's own loaders. Its checks name the table and row at fault.
#pragma once

#include <cmath>
#include <map>
#include <set>
#include <source_location>

#include "data/tables/CafeTables.h"
#include "data/tables/CatTables.h"
#include "data/tables/CustomerTables.h"
#include "data/tables/GachaTables.h"
#include "data/tables/JobTables.h"
#include "data/tables/MenuTables.h"
#include "data/tables/MissionTables.h"
#include "data/tables/StoryTables.h"
#include "support/engine/EngineTest.h"

namespace velvaro {

// Loads the tables anew for each test. The members depend on each other in the order of their
// declaration: first the rows, then the lists and id sets made from them. Since the sets are built
// with IdsOf, an empty or repeated id in one of these tables fails every test that uses the
// fixture.
class TableContentTest : public EngineTest {
protected:
    using Ids = std::set<std::string>;

    // Labels every failure with a row for as long as the result lives.
    [[nodiscard]] static testing::ScopedTrace Row(std::string_view table, const auto& id,
                                                  std::source_location at = std::source_location::current()) {
        // The default argument is evaluated where Row is called, so the trace points to the test
        // and not to this line. The caller must keep the result in a variable, or the label ends
        // with the statement.
        return {at.file_name(), static_cast<int>(at.line()), fmt::format("{}, row {}", table, id)};
    }

    static testing::AssertionResult IsIn(const std::string& id, const Ids& ids) {
        if (ids.contains(id)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "nothing is called \"" << id << '"';
    }

    // Fails for an id that is empty or occurs twice.
    static Ids IdsOf(std::string_view table, const auto& rows, auto member) {
        Ids ids;
        for (const auto& row : rows) {
            // Through invoke, the member can be a pointer to a field or a function that builds the
            // id from several fields.
            const std::string id = std::invoke(member, row);
            // The first row with an id is accepted and each further one is reported. The walk goes
            // on, so one run shows all of them.
            EXPECT_TRUE(!id.empty() && ids.insert(id).second) << table << ", row \"" << id << "\": empty or repeated";
        }
        return ids;
    }

    static auto Sum(const auto& rows, auto member) {
        // Takes its type from what the member yields. The call to front() stands inside decltype
        // and is never run, so empty rows are allowed and give zero.
        std::remove_cvref_t<decltype(std::invoke(member, rows.front()))> sum{};
        for (const auto& row : rows) sum += std::invoke(member, row);
        return sum;
    }

    // The tables write "no reference" in two ways, as an empty field or as a dash.
    static bool IsNone(const std::string& reference) { return reference.empty() || reference == "-"; }
    // Saves join their fields with these two characters.
    static bool CanBeSaved(const std::string& text) { return text.find_first_of(",;") == std::string::npos; }

    // Whether following the references from a row ever leads back to it.
    static bool LeadsToItself(const std::string& start, auto references) {
        // Keeps the walk finite when it meets a circle that does not pass through the start. With
        // A to B, B to C and C to B, the walk from A visits B and C, finds B already seen and
        // returns false; the walk from B returns true.
        Ids seen;
        std::vector<std::string> open = references(start);
        while (!open.empty()) {
            const std::string id = open.back();
            open.pop_back();
            // Compared before the id is marked as seen. The start is not put into the set
            // beforehand, so a row that refers to itself is found at the first step.
            if (id == start) return true;
            if (seen.insert(id).second) std::ranges::copy(references(id), std::back_inserter(open));
        }
        return false;
    }

    void ExpectKnown(const std::vector<Skill>& skills) const {
        for (const Skill& skill : skills) ExpectKnown(skill);
    }

    void ExpectKnown(const Skill& skill) const {
        EXPECT_TRUE(IsIn(skill.Id, skillIds));
        // Skills whose id begins this way need a whole number: 3 passes and 2.5 fails.
        if (skill.Id.starts_with("Offline"))
            EXPECT_EQ(skill.Value, std::trunc(skill.Value)) << skill.Id << ": the fraction would be dropped";
    }

    const std::vector<FacilityInfoDetail> facilities = ResourcesLoadSO<FacilitySO>().infos;
    const std::vector<StarLevelInfoDetail> stars = ResourcesLoadSO<StarLevelSO>().infos;
    const std::vector<OrderMenuDetail> recipes = ResourcesLoadSO<OrderMenuSO>().infos;
    const std::vector<OrderMenuLevelDetailList> recipeLevels = ResourcesLoadSO<MenuLevelSO>().infoList;
    const std::vector<Employee> slots = ResourcesLoadSO<EmployeeSO>().employees;
    const std::vector<JobLevel> jobLevels = ResourcesLoadSO<JobLevelSO>().Levels;
    const std::vector<CatSOData> breeds = ResourcesLoadSO<CatSO>().Cats;
    const std::vector<GachaList> draws = ResourcesLoadSO<GachaSO>().Gachas;
    const std::vector<CustomerSOData> customers = ResourcesLoadSO<CustomerSO>().Customers;
    const std::vector<RewardDetail> rewards = ResourcesLoadSO<RewardSO>().infos;
    const std::vector<GuideMissionSOData> missions = ResourcesLoadSO<GuideMissionSO>().Missions;

    // These five tables are kept as members because clothes points into their rows.
    const HeadSO heads = ResourcesLoadSO<HeadSO>();
    const ClothesSO garments = ResourcesLoadSO<ClothesSO>();
    const FaceSO faces = ResourcesLoadSO<FaceSO>();
    const BackSO backs = ResourcesLoadSO<BackSO>();
    const AccessorySO accessories = ResourcesLoadSO<AccessorySO>();
    // Joins the five kinds of garment into one list through their common base. The pointers stay
    // valid because the tables are const members declared above and live as long as the fixture.
    const std::vector<const AccessoryBase*> clothes = [this] {
        std::vector<const AccessoryBase*> all;
        const auto add = [&all](const auto& rows) {
            for (const auto& row : rows) all.push_back(&row);
        };
        add(heads.Head);
        add(garments.Clothes);
        add(faces.Faces);
        add(backs.Backs);
        add(accessories.Accessories);
        return all;
    }();

    // The sets from here on read the rows above, so they must stay below them.
    const Ids skillIds = IdsOf("SkillSO", ResourcesLoadSO<SkillSO>().Details, &SkillDetail::Id);
    const Ids facilityIds = IdsOf("FacilitySO", facilities, &FacilityInfoDetail::id);
    const Ids recipeIds = IdsOf("OrderMenuSO", recipes, &OrderMenuDetail::id);
    const Ids slotIds = IdsOf("EmployeeSO", slots, &Employee::Id);
    const Ids breedIds = IdsOf("CatSO", breeds, &CatSOData::Id);
    // One set for all five tables, so an id may not occur in two of them either: a hat and a face
    // of the same name fail.
    const Ids clothesIds = IdsOf("the clothes tables", clothes, &AccessoryBase::Id);
    const Ids drawIds = IdsOf("GachaSO", draws, &GachaList::Type);
    const Ids customerIds = IdsOf("CustomerSO", customers, &CustomerSOData::Id);
    const Ids rewardIds = IdsOf("RewardSO", rewards, &RewardDetail::Id);
};

}  // namespace velvaro
