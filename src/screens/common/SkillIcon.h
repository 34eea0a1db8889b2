// One skill of a cat or a garment, with its level.
#pragma once

#include "data/tables/SkillTables.h"
#include "screens/common/StarLevel.h"

namespace velvaro {

class SkillIcon : public Component {
public:
    static constexpr int kFullLevel = 5;

    static void Describe(ComponentSchema& s);
    // Level 0 shows no star.
    void SetSkill(const Skill& skill, int level);

private:
    Ref<StarLevel> _normalLevel;
    Ref<Node> _fullLevel;
    Ref<Image> _icon;
    Ref<Image> _bgImage;
    const Sprite* _fullLevelBGSprite = nullptr;
};

}  // namespace velvaro
