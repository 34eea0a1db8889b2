// A row of the SkillIcons that lie below it. It shows as many skills as it has icons.
#pragma once

#include <span>

#include "data/tables/SkillTables.h"
#include "engine/scene/Component.h"

namespace velvaro {

class SkillIconSet : public Component {
public:
    void SetSkills(std::span<const Skill> skills, bool showStar);
};

}  // namespace velvaro
