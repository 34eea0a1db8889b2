// The cafe's furniture and its star levels.
#pragma once

#include "data/tables/SkillTables.h"

namespace velvaro {

struct FacilityInfoDetail {
    static void Describe(Schema<FacilityInfoDetail>& s);

    // 0 marks the default variant of its type.
    int level = 0;
    int price = 0;
    int evaluate = 0;
    int tableID = 0;
    std::string id;
    // At most one variant of a type is in use.
    std::string type;
    std::string name;
    // The area's name.
    std::string label;
    // The facility whose purchase unlocks this one.
    std::string preconditions;
    // owned, used and locked are the state before anything is stored.
    bool owned = false;
    bool show = false;
    bool used = false;
    bool locked = false;
    // The facilities whose variant follows this one, or "-".
    std::vector<std::string> linkings{"-"};
    // Only the first counts.
    std::vector<Skill> Skills;
};

struct StarLevelInfoDetail {
    static void Describe(Schema<StarLevelInfoDetail>& s);

    std::string Id;
    int Level = 0;
    std::string Name;
    std::vector<Skill> Skills;
    // The totals needed to reach this level.
    int FacilityEvaluation = 0;
    int ServiceEvaluation = 0;
    int FoodEvaluation = 0;
    int ADRewardMoney = 0;
};

struct FacilitySO : CommonSO {
    std::vector<FacilityInfoDetail> infos;
};
struct StarLevelSO : CommonSO {
    std::vector<StarLevelInfoDetail> infos;
};

}  // namespace velvaro
