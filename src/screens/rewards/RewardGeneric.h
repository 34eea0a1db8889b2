// Presents up to three simple items: coins, tickets and materials.
#pragma once

#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"
#include "screens/rewards/RewardItem.h"

namespace velvaro {

class RewardGeneric : public Reward {
public:
    static void Describe(ComponentSchema& s);
    // Tickets fly to the target, or without one to the coin counter.
    static Task<> Show(std::vector<RewardItem> rewardItems, RewardTitle title, std::optional<Vec2> target = {});

private:
    Task<> Enter(std::vector<RewardItem> items, std::optional<Vec2> target);
    Task<> Leave() override;

    std::vector<Ref<Image>> _genericImages;
    std::vector<Ref<Text>> _genericTexts;
    Ref<CanvasGroup> _genericCanvasGroup;

    std::vector<RewardItem> _items;
    std::optional<Vec2> _targetPosition;
};

}  // namespace velvaro
