/*
 * Keeps an order's table, serial and dishes on a tray, and draws a sample of the dishes that fits
 * its sprites.
 */
#include "cafe/kitchen/PickPlate.h"

#include "cafe/kitchen/DishPictures.h"

namespace velvaro {

VELVARO_COMPONENT(PickPlate);
void PickPlate::Describe(ComponentSchema& s) {
    s.Field("_spriteRenderers", &PickPlate::_spriteRenderers);
}

void PickPlate::Setup(int tableID, int serial, Dishes foods) {
    TableID = tableID;
    Serial = serial;
    Foods = std::move(foods);
}

void PickPlate::SetEmpty() {
    GetNode().SetActive(true);
    ShowOnAll(nullptr, _spriteRenderers);
}

void PickPlate::ShowFoods() {
    // Clears the sprites first, since fewer dishes than sprites would leave old pictures on the
    // rest.
    ShowOnAll(nullptr, _spriteRenderers);
    ShowDishes(SampleDishes(Foods, _spriteRenderers.size()), _spriteRenderers);
}

}  // namespace velvaro
