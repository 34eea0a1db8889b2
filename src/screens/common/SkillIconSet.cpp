/*
 * Spreads a list of skills over the icons below this node and works out each one's level from its
 * place in the affix pools. Icons left over are hidden, and skills beyond the last icon are
 * dropped.
 */
#include "screens/common/SkillIconSet.h"

#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "screens/common/SkillIcon.h"

namespace velvaro {
namespace {

// The affix pools list each skill at its five strengths in turn.
int LevelOf(const Skill& skill) {
    // Runs on across the pools: position 7 gives 7 % 5 + 1 = 3. The levels hold only while each
    // pool's length is a multiple of five.
    int position = 0;
    for (const auto& [id, pool] : DataModal::Instance().AffixData().DataObjects()) {
        for (const Skill& entry : pool) {
            if (entry == skill) return position % SkillIcon::kFullLevel + 1;
            ++position;
        }
    }
    return 0;
}

}  // namespace

VELVARO_COMPONENT(SkillIconSet);

void SkillIconSet::SetSkills(std::span<const Skill> skills, bool showStar) {
    const auto icons = GetNode().GetAllInChildren<SkillIcon>(true);
    if (icons.empty()) return;
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i]->GetNode().SetActive(i < skills.size());
        if (i < skills.size()) icons[i]->SetSkill(skills[i], showStar ? LevelOf(skills[i]) : 0);
    }
    if (!GetNode().Get<LayoutGroup>()) Log::Warning("{} has no layout: please add one to it", GetNode().Name());
}

}  // namespace velvaro
