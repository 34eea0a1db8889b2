// A model whose entities carry skills, and its totals of them.
#pragma once

#include <map>
#include <span>

#include "data/tables/SkillTables.h"
#include "engine/core/Object.h"

namespace velvaro {

// The skills of one entity: a cat, a facility, a job's level, a star level or a clothes item.
using ISkills = std::span<const Skill>;

class BuffData : public Object {
public:
    // The total of each skill id, as of the last refresh.
    const std::map<std::string, float>& SkillBuff() const { return _skillBuff; }
    virtual void RefreshSkillBuff() = 0;

protected:
    void SummarizeSkillBuff(const std::vector<ISkills>& entities) {
        _skillBuff.clear();
        for (const ISkills skills : entities) {
            for (const Skill& skill : skills) _skillBuff[skill.Id] += skill.Value;
        }
    }

private:
    std::map<std::string, float> _skillBuff;
};

}  // namespace velvaro
