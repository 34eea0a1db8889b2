// Puts a skill into words.
#pragma once

#include "data/tables/SkillTables.h"

namespace velvaro {

class SkillData {
public:
    // A skill that the table lacks reads as its id.
    std::string GetDescription(const Skill& skill, bool newline) const { return GetDescription(skill, {}, newline); }
    // The numbers stand in the given colour.
    std::string GetDescription(const Skill& skill, std::string_view colorCode, bool newline) const;

private:
    SkillSO _skillSO = ResourcesLoadSO<SkillSO>();
};

}  // namespace velvaro
