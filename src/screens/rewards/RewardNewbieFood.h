// Presents the five starter recipes.
#pragma once

#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class OrderMenuDetailData;

class RewardNewbieFood : public Reward {
public:
    static void Describe(ComponentSchema& s);
    using Recipes = std::array<const OrderMenuDetailData*, 5>;
    // The array holds bare pointers, so the recipes must stay alive until Enter has read them, and
    // none may be null.
    static Task<> Show(Recipes foods);

private:
    Task<> Enter(Recipes foods);
    Task<> Leave() override;

    // Index i means the same recipe here, in _foodNames and in Recipes.
    std::vector<Ref<Image>> _foodImages;
    std::vector<Ref<Text>> _foodNames;
    Ref<CanvasGroup> _textCanvasGroup;
};

}  // namespace velvaro
