/*
 * Fills a menu cell from a recipe, locked or unlocked, and provides ShowDish, which the upgrade
 * panel uses as well.
 */
#include "screens/menu/RecipeCard.h"

#include "data/common/GameItemLoader.h"
#include "engine/ui/Button.h"
#include "screens/common/StarLevel.h"

namespace velvaro {

void ShowDish(Image& image, const OrderMenuDetailData& recipe, float magnification) {
    image.SetSprite(GameItemLoader::LoadFoodSprite(recipe.Id()));
    // The native size comes from the sprite, so the sprite has to be set first. The cards pass a
    // magnification of 2 and the upgrade panel 4.
    image.SetNativeSize();
    image.GetNode().SetScale(GameItemLoader::FoodScale * magnification);
}

VELVARO_COMPONENT(RecipeCard);
void RecipeCard::Describe(ComponentSchema& s) {
    s.Field("unlockGO", &RecipeCard::_unlockGO)
        .Field("lockGO", &RecipeCard::_lockGO)
        .Field("foodName", &RecipeCard::_foodName)
        .Field("price", &RecipeCard::_price)
        .Field("hotImage", &RecipeCard::_hotImage)
        .Field("foodImage", &RecipeCard::_foodImage)
        .Field("foodMaskImage", &RecipeCard::_foodMaskImage)
        .Field("stars", &RecipeCard::_stars)
        .Field("redPoint", &RecipeCard::_redPoint);
}

void RecipeCard::SetParam(OrderMenuDetailData& recipe) {
    // Only the address is kept, so the recipe must outlive the card's use of it.
    _detailData = &recipe;
    GetNode().SetName(recipe.Id());
    GetNode().Require<Button>().SetInteractable(!recipe.Locked());
    _lockGO->SetActive(recipe.Locked());
    _unlockGO->SetActive(!recipe.Locked());
    _redPoint->SetActive(recipe.IsNewResearch());
    ShowDish(recipe.Locked() ? *_foodMaskImage : *_foodImage, recipe, 2);
    // A locked recipe leaves the name, price, hot mark and stars as the cell last had them.
    if (recipe.Locked()) return;

    _foodName->SetText(recipe.Name());
    _price->SetText(std::to_string(recipe.Price()));
    _hotImage->SetActive(recipe.Hot());
    _stars->SetMax(recipe.LevelMax());
    _stars->SetVal(recipe.Level());
}

}  // namespace velvaro
