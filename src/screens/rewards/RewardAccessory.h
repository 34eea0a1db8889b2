// Presents a piece of clothing that has been made or upgraded.
#pragma once

#include "data/tables/ClothesTables.h"
#include "engine/ui/Text.h"
#include "screens/common/SkillIconSet.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class RewardAccessory : public Reward {
public:
    static void Describe(ComponentSchema& s);
    static Task<> Show(const AccessoryBase& accessory, RewardTitle rewardTitle);

private:
    Task<> Enter(const AccessoryBase* accessory);
    Task<> Leave() override;

    Ref<Image> _accessoryImage;
    Ref<CanvasGroup> _accessoryCanvasGroup;
    Ref<Text> _accessoryName;
    Ref<SkillIconSet> _accessorySkillIconSet;
    Ref<Text> _accessorySkillText;
};

}  // namespace velvaro
