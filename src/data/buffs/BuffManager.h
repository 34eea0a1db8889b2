// The game's fourteen modifiers: each is its default plus the skills, from every source, that bear its name.
#pragma once

#include "data/buffs/BuffData.h"
#include "engine/core/Signal.h"

namespace velvaro {

struct BuffModifiers {
    float Waiter_MovingSpeed = 1;
    float Cashier_MovingSpeed = 1;
    float Waiter_CleaningSpeed = 1;
    float Cashier_CheckingSpeed = 1;
    float DishWasher_WashingSpeed = 1;
    float Chef_CookingSpeed = 1;
    float Bartender_ShakingSpeed = 1;
    float Customer_VisitingSpeed = 1;
    float Customer_WaitingTime = 1;
    float Checkout_Revenue = 1;
    float Customer_OrderingSpeed = 1;
    float Customer_DiningSpeed = 1;
    // Coins a minute.
    int Offline_Income = 0;
    // Minutes.
    int Offline_TimeLimit = 0;
};

class BuffManager : public BuffModifiers {
public:
    // The skill ids that have an effect.
    static std::vector<std::string_view> ModifierNames();

    explicit BuffManager(std::vector<BuffData*> sources);

    // Only the changed source is summed again; the others give their last totals.
    void RefreshBuff(BuffData* changed = nullptr);

    Signal<> OnBuffChanged;

private:
    std::vector<BuffData*> _buffDatas;
};

}  // namespace velvaro
