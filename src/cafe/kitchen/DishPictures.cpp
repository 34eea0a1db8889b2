/*
 * Pairs dishes with spots by index as far as the shorter list goes, so for a large order
 * SampleDishes decides beforehand which dishes are seen.
 */
#include "cafe/kitchen/DishPictures.h"

#include "data/common/GameItemLoader.h"
#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Random.h"

namespace velvaro {

bool IsDrinkOrder(const Dishes& dishes) {
    return !dishes.empty() && dishes.front()->Type() == FoodType::Drink;
}

// The shuffle comes before the cut, so the dishes that stay vary: 3 of 5 are kept, while a list of
// 2 stays at 2.
Dishes SampleDishes(Dishes dishes, size_t count) {
    Random::Shuffle(dishes);
    dishes.resize(std::min(count, dishes.size()));
    return dishes;
}

void ShowDishes(const Dishes& dishes, std::span<const Ref<SpriteRenderer>> spots) {
    for (size_t i = 0; i < std::min(dishes.size(), spots.size()); ++i)
        spots[i]->SetSprite(GameItemLoader::LoadFoodSprite(dishes[i]->Id()));
}

void ShowOnAll(const Sprite* picture, std::span<const Ref<SpriteRenderer>> spots) {
    for (const auto& spot : spots) spot->SetSprite(picture);
}

}  // namespace velvaro
