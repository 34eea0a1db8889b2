// What a figure is doing. For one that walks, it names what happens on arrival.
#pragma once

namespace velvaro {

enum class RoleActionType {
    None,
    Free,
    Order,
    CookingFood,
    MixingDrinks,
    TakeFood,
    CarryFood,
    CleanTable,
    WashDishes,
    Checkout,
    // Slacking.
    Moyu,
    MoyuFinish,
    WalkToSeat,
    WaitingOrder,
    WaitingCheckOut,
    Eat,
    Leave,
    Queue_WalkToLine,
    Queue_WaitInLine,
    Queue_WalkToSeat,
    Queue_WaitInSeat,
    Queue_WalkToEntrance,
    Queue_Leave,
};

}  // namespace velvaro
