// Guests who come together, and how much longer they will wait for a table.
#pragma once

#include <optional>

#include "cafe/CafeTypes.h"

namespace velvaro::Outside {

struct CustomerParty {
    // True when the patience has run out.
    bool Update(float waitingTime) { return remainTime && (*remainTime -= waitingTime) <= 0; }
    void CancelWaitingTimer() { remainTime.reset(); }

    Party Customers;
    // Empty for a party that never gives up.
    std::optional<float> remainTime;
};

}  // namespace velvaro::Outside
