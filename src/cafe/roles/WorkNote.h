// One piece of work for a waiter or a cashier. It names its table by id, since the piece may be replaced meanwhile.
#pragma once

#include "cafe/CafeTypes.h"
#include "cafe/roles/RoleActionType.h"
#include "engine/core/Math.h"

namespace velvaro {

struct WorkNote {
    // Order, TakeFood, CleanTable or Checkout.
    RoleActionType ActionType{};
    int TableID = 0;
    int EmpolyeeID = 0;
    // Of an order.
    Party Customers{};
    // Of food to take: the kitchen's serial, where it waits and what it is.
    int MenuID = 0;
    Vec2 TakePosition{};
    Dishes Foods{};
};

}  // namespace velvaro
