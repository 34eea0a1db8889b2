/*
 * Shows a skill's icon with either a row of stars or, at the full level, a mark of its own and
 * another background.
 */
#include "screens/common/SkillIcon.h"

#include "data/common/GameItemLoader.h"

namespace velvaro {

VELVARO_COMPONENT(SkillIcon);
void SkillIcon::Describe(ComponentSchema& s) {
    s.Field("normalLevel", &SkillIcon::_normalLevel)
        .Field("fullLevel", &SkillIcon::_fullLevel)
        .Field("icon", &SkillIcon::_icon)
        .Field("bgImage", &SkillIcon::_bgImage)
        .Field("fullLevelBGSprite", &SkillIcon::_fullLevelBGSprite);
}

void SkillIcon::SetSkill(const Skill& skill, int level) {
    _icon->SetSprite(GameItemLoader::LoadGameIconSprite(skill.Id));
    _icon->SetNativeSize();
    const bool full = level == kFullLevel;
    _normalLevel->GetNode().SetActive(!full);
    _fullLevel->SetActive(full);
    // Null takes the override off again, which matters when an icon goes from level 5 to a lower
    // one.
    _bgImage->SetOverrideSprite(full ? _fullLevelBGSprite : nullptr);
    if (!full) _normalLevel->SetMax(level);
}

}  // namespace velvaro
