// What a party pays, and what the cafe keeps of it.
#pragma once

#include "cafe/CafeTypes.h"
#include "engine/async/Task.h"

namespace velvaro {

struct Bill {
    // The revenue is a factor: 1 adds nothing.
    Bill(int serial, int customerCount, Dishes dishes, float revenue);

    // Pays when the dialog closes, or when the game quits before that.
    static Task<> Present(Bill bill);

    int serial;
    int customerCount;
    Dishes dishes;
    int pay = 0;
    int profit = 0;
    int percent;
    int finalProfit;
};

}  // namespace velvaro
