// The menu's panel for one recipe: its figures now and after the next level, and the purchase of that level.
#pragma once

#include "data/menu/OrderMenuDetailData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velvaro {

class StarLevel;

class OrderMenuLayerUpgradeDialog : public Component {
public:
    static void Describe(ComponentSchema& s);

    // Opens the panel, or fills it again. The last addNum stars light up one by one.
    void ShowOrderMenuUpgrade(const OrderMenuDetailData& data, int addNum);
    // Tells the player why not, when it cannot be done.
    bool TryUpgrade(OrderMenuDetailData& recipe);

private:
    Ref<Text> _foodName;
    Ref<Text> _description;
    Ref<Text> _evaluate;
    Ref<Text> _profit;
    Ref<Text> _cost;
    Ref<Text> _price;
    Ref<Text> _precondition;
    Ref<Text> _upgradePrice;
    Ref<Image> _food;
    Ref<StarLevel> _stars;
    Ref<Node> _preconditionGo;
    Ref<Node> _fullyUpgradedGo;
    Ref<Node> _upgradeBtn;
};

}  // namespace velvaro
