/*
 * Fills a recipe card and plays its entrance and exit. Show passes Enter and the recipe to
 * Present; Enter writes the texts, prepares the picture and springs it up after a short wait.
 * Leave hands the same picture and the card's canvas group to Close, with the menu button as the
 * goal.
 */
#include "screens/rewards/RewardFood.h"

#include "data/common/GameItemLoader.h"
#include "data/menu/OrderMenuDetailData.h"

namespace velvaro {

VELVARO_COMPONENT(RewardFood);
void RewardFood::Describe(ComponentSchema& s) {
    s.Field("foodImage", &RewardFood::_foodImage)
        .Field("foodCanvasGroup", &RewardFood::_foodCanvasGroup)
        .Field("foodName", &RewardFood::_foodName)
        .Field("foodPrice", &RewardFood::_foodPrice)
        .Field("foodCost", &RewardFood::_foodCost)
        .Field("foodEvaluate", &RewardFood::_foodEvaluate)
        .Field("foodRepeat1", &RewardFood::_foodRepeat1)
        .Field("foodRepeat2", &RewardFood::_foodRepeat2)
        .Field("foodIsHot", &RewardFood::_foodIsHot)
        .Field("foodRepeatIcon", &RewardFood::_foodRepeatIcon);
}

Task<> RewardFood::Show(const OrderMenuDetailData& food) {
    // Only the address travels on, so the recipe must stay alive until Enter has read it for the
    // last time, at the picture lookup before the delay.
    return Present(nullptr, RewardTitle::RESEARCH_COMPLETE, &RewardFood::Enter, &food);
}

Task<> RewardFood::Enter(const OrderMenuDetailData* food) {
    Open(*_foodCanvasGroup);
    _foodIsHot->SetActive(food->Hot());
    _foodName->SetText(food->Name());
    _foodPrice->SetText(fmt::format("售價 {}", food->Price()));
    _foodCost->SetText(fmt::format("成本 {}", food->Cost()));
    _foodEvaluate->SetText(fmt::format("評分 {}", food->Evaluate()));
    _foodRepeat2->SetText(std::to_string(food->ConversionReward()));
    // The rating and the three repeat parts exclude one another: a new recipe shows its rating, a
    // known one shows the reward it was converted into.
    _foodEvaluate->GetNode().SetActive(food->IsNew());
    for (Node* part : {_foodRepeat1.Get(), &_foodRepeat2->GetNode(), _foodRepeatIcon.Get()})
        part->SetActive(!food->IsNew());

    Prepare(*_foodImage, GameItemLoader::LoadFoodSprite(food->Id()));
    co_await Delay(kPopDelay);
    Spring(_foodImage->GetNode(), GameItemLoader::FoodScale.x * 4);
}

Task<> RewardFood::Leave() {
    return Close(&_foodImage->GetNode(), _foodCanvasGroup, MainGameButton::Menu);
}

}  // namespace velvaro
