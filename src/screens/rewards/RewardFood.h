// Presents a recipe, or the coins that one the player already knows was turned into.
#pragma once

#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class OrderMenuDetailData;

class RewardFood : public Reward {
public:
    static void Describe(ComponentSchema& s);
    static Task<> Show(const OrderMenuDetailData& food);

private:
    Task<> Enter(const OrderMenuDetailData* food);
    Task<> Leave() override;

    Ref<Image> _foodImage;
    Ref<CanvasGroup> _foodCanvasGroup;
    Ref<Text> _foodName;
    Ref<Text> _foodPrice;
    Ref<Text> _foodCost;
    Ref<Text> _foodEvaluate;
    Ref<Node> _foodRepeat1;
    Ref<Text> _foodRepeat2;
    Ref<Node> _foodIsHot;
    Ref<Node> _foodRepeatIcon;
};

}  // namespace velvaro
