/*
 * Presents five recipes at once. Enter fills in the pictures and names and then pops the pictures
 * up one after another, and Leave sends them all to a single menu button.
 */
#include "screens/rewards/RewardNewbieFood.h"

#include "data/common/GameItemLoader.h"
#include "data/menu/OrderMenuDetailData.h"

namespace velvaro {

VELVARO_COMPONENT(RewardNewbieFood);
void RewardNewbieFood::Describe(ComponentSchema& s) {
    s.Field("foodImages", &RewardNewbieFood::_foodImages)
        .Field("foodNames", &RewardNewbieFood::_foodNames)
        .Field("textCanvasGroup", &RewardNewbieFood::_textCanvasGroup);
}

Task<> RewardNewbieFood::Show(Recipes foods) {
    return Present(nullptr, RewardTitle::GET, &RewardNewbieFood::Enter, foods);
}

Task<> RewardNewbieFood::Enter(Recipes foods) {
    Open(*_textCanvasGroup);
    // The loop is bounded by the recipes, so at() throws when the template holds fewer pictures or
    // names than that.
    for (size_t i = 0; i < foods.size(); ++i) {
        Prepare(*_foodImages.at(i), GameItemLoader::LoadFoodSprite(foods[i]->Id()));
        _foodNames.at(i)->SetText(foods[i]->Name());
    }
    for (const Ref<Image>& image : _foodImages) {
        co_await Delay(kPopDelay);
        Spring(image->GetNode(), GameItemLoader::FoodScale.x * 4);
    }
}

Task<> RewardNewbieFood::Leave() {
    const Ref<Node> button = co_await CallButton(MainGameButton::Menu, &_foodImages.front()->GetNode());
    Dialog().HideTitleAndLight(kFlightSeconds);
    FadeOut(*_textCanvasGroup);
    std::vector<Task<>> flights;
    for (const Ref<Image>& image : _foodImages) flights.push_back(FlyInto(button, &image->GetNode()));
    // Holds the button in place until the last picture has arrived, since all of them fly into the
    // same one.
    co_await WhenAll(std::move(flights));
    co_await DismissButton(button);
}

}  // namespace velvaro
