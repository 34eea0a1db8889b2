// Showing an order on the few spots that a table or a plate has for it.
#pragma once

#include <span>

#include "cafe/CafeTypes.h"
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

// A cooked order is all food or all drink, so its first item decides.
bool IsDrinkOrder(const Dishes& dishes);
// At most so many of them, in random order.
Dishes SampleDishes(Dishes dishes, size_t count);
// The spots beyond the dishes keep their pictures.
void ShowDishes(const Dishes& dishes, std::span<const Ref<SpriteRenderer>> spots);
void ShowOnAll(const Sprite* picture, std::span<const Ref<SpriteRenderer>> spots);

}  // namespace velvaro
