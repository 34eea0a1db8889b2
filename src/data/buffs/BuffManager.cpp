/*
 * Sums the skills of all sources into the modifiers by matching skill ids to field names. Each
 * source keeps its own totals, so a refresh sums only the changed one again, then rebuilds every
 * modifier from the totals and tells the listeners.
 */
#include "data/buffs/BuffManager.h"

#include <variant>

#include "engine/core/Math.h"

namespace velvaro {
namespace {

struct BufferFieldInfo {
    std::string_view name;
    std::variant<float BuffModifiers::*, int BuffModifiers::*> field;
};

// The field's name is also its skill id, so renaming a field cuts off the skills that bear the old
// name.
#define MODIFIER(name)              \
    BufferFieldInfo {               \
        #name, &BuffModifiers::name \
    }
constexpr std::array kFields{
    MODIFIER(Waiter_MovingSpeed),     MODIFIER(Cashier_MovingSpeed),     MODIFIER(Waiter_CleaningSpeed),
    MODIFIER(Cashier_CheckingSpeed),  MODIFIER(DishWasher_WashingSpeed), MODIFIER(Chef_CookingSpeed),
    MODIFIER(Bartender_ShakingSpeed), MODIFIER(Customer_VisitingSpeed),  MODIFIER(Customer_WaitingTime),
    MODIFIER(Checkout_Revenue),       MODIFIER(Customer_OrderingSpeed),  MODIFIER(Customer_DiningSpeed),
    MODIFIER(Offline_Income),         MODIFIER(Offline_TimeLimit),
};
#undef MODIFIER

void Add(float& modifier, float total) {
    modifier += total;
}
void Add(int& modifier, float total) {
    // Each source's total becomes an int before it is added, and the sum stops at the limits of
    // int.
    modifier = SaturatingAdd(modifier, ToInt(total));
}

}  // namespace

std::vector<std::string_view> BuffManager::ModifierNames() {
    std::vector<std::string_view> names;
    for (const BufferFieldInfo& info : kFields) names.push_back(info.name);
    return names;
}

BuffManager::BuffManager(std::vector<BuffData*> sources) : _buffDatas(std::move(sources)) {
    for (BuffData* source : _buffDatas) source->RefreshSkillBuff();
    RefreshBuff();
}

void BuffManager::RefreshBuff(BuffData* changed) {
    if (changed) changed->RefreshSkillBuff();
    BuffModifiers& modifiers = *this;
    // Without this reset a second refresh would count the totals twice: a skill of 0.2 would give
    // 1.4 instead of 1.2.
    modifiers = {};
    for (const BuffData* source : _buffDatas) {
        for (const auto& [id, total] : source->SkillBuff()) {
            if (const auto* info = FindRow(kFields, &BufferFieldInfo::name, id))
                std::visit([&](auto field) { Add(modifiers.*field, total); }, info->field);
        }
    }
    OnBuffChanged.Raise();
}

}  // namespace velvaro
