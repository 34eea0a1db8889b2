/*
 * Connects orders, departments, cook places and counters at run time. OnStart subscribes to the
 * game's ready signal and to buff changes; the ready signal builds the two departments, and from
 * then on OnFrame feeds them the frame time. Order passes a table's dishes through the
 * departments, a finished order leaves through OnFoodsCooked, and TakeAwayFood removes it by its
 * serial. Lookups go through Department, which answers null until the departments exist, so calls
 * that come early do nothing.
 */
#include "cafe/kitchen/KitchenManager.h"

#include "cafe/GameManager.h"
#include "cafe/facilities/KitchenPieces.h"
#include "data/DataModal.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace velvaro {
namespace {

// The pointers lead to the places themselves, but the list is a snapshot: a place that is added
// later is missing until this is called again, as RefreshBartenders does.
std::vector<IChef*> PlacesOf(JobType job) {
    std::vector<IChef*> places;
    for (CookingChef& place : GameManager::Instance()->CookingChefDict.Places(job)) places.push_back(&place);
    return places;
}

}  // namespace

VELVARO_COMPONENT(KitchenManager);
void KitchenManager::Describe(ComponentSchema& s) {
    s.Field("WashTime", &KitchenManager::_washTime);
}

void KitchenManager::OnStart() {
    GameManager::Instance()->OnGameReadyDone.Connect(this, &KitchenManager::OnGameReadyDone);
    DataModal::Instance().BuffManager().OnBuffChanged.Connect(this, &KitchenManager::OnBuffChanged);
}

void KitchenManager::OnGameReadyDone() {
    GameManager& hub = *GameManager::Instance();
    _departments.push_back(std::make_unique<Kitchen::EatDepartment>(PlacesOf(JobType::Chef)));
    _departments.push_back(std::make_unique<Kitchen::DrinkDepartment>(PlacesOf(JobType::Bartender)));
    for (const auto& department : _departments) {
        department->UseDish = UseDish;
        // Captures this, so the departments, which the manager owns, must not hand the callback to
        // anything that outlives it.
        department->DeptOrderReadyCallback = [this](const Kitchen::KitchenDepartmentOrder& order) {
            OnFoodsCooked.Raise(order.TableID, order.Serial, order.Plate, order.AllDishes());
        };
        if (const KitchenPickItem* counter = hub.PickItem(department->Type())) department->AddPlates(counter->Plates());
    }
    // The departments are new and have missed earlier buff changes, so the present cooking powers
    // are set by hand.
    OnBuffChanged();
    // Needs at least one dishwasher place, since front() on an empty container is undefined.
    Run(KeepWashing(&hub.CookingChefDict.Places(JobType::Dishwasher).front()));
}

void KitchenManager::OnBuffChanged() {
    const auto& buffs = DataModal::Instance().BuffManager();
    if (auto* eat = Department(PickType::Eat)) eat->SetCookingPower(buffs.Chef_CookingSpeed);
    if (auto* drink = Department(PickType::Drink)) drink->SetCookingPower(buffs.Bartender_ShakingSpeed);
}

void KitchenManager::OnFrame() {
    for (const auto& department : _departments) department->Cook(Clock::DeltaTime());
}

// Null when no department has this type, which includes the time before the cafe is ready. The
// callers test for it.
Kitchen::KitchenDepartment* KitchenManager::Department(PickType pickType) const {
    const auto department = std::ranges::find(_departments, pickType, &Kitchen::KitchenDepartment::Type);
    return department == _departments.end() ? nullptr : department->get();
}

// The list is a copy of its own that passes from one department to the next. What is still in it
// at the end was taken by neither and is logged.
void KitchenManager::Order(int tableID, Dishes menuFoods) {
    for (const auto& department : _departments) department->GenerateOrder(tableID, menuFoods);
    if (!menuFoods.empty()) Log::Warning("有 {} 項食物沒人處理", menuFoods.size());
}

KitchenManager::Taken KitchenManager::TakeAwayFood(int serial) {
    for (const auto& department : _departments) {
        // The first department that knows the serial ends the search. Its remaining orders are
        // asked for after the removal, so the order just taken does not count as another one.
        if (department->TakeAwayFood(serial)) return {department->Type(), department->FirstDoneOrder() != nullptr};
    }
    return {};
}

std::function<bool()> KitchenManager::GenerateHintClickCallback(PickType pickType) {
    // The department is looked up at the click and not when the callback is made, so the callback
    // may be created before the departments are.
    return [this, pickType] {
        const auto* department = Department(pickType);
        const auto* done = department ? department->FirstDoneOrder() : nullptr;
        if (!done) {
            Log::Error("找不到 {} 的完成訂單", EnumName(pickType));
            return false;
        }
        // A copy, because TakeAwayFood may drop the order that done points to, while its table,
        // serial and dishes are still needed below.
        const Kitchen::KitchenDepartmentOrder order = *done;
        const bool other = TakeAwayFood(order.Serial).haveOtherUntakenFood;
        GameManager::Instance()->PortalFoodByClicked(order.TableID, order.Serial, order.AllDishes(), pickType, other);
        return other;
    };
}

void KitchenManager::RefreshBartenders() {
    // The cast relies on OnGameReadyDone, which builds the department for drinks as a
    // DrinkDepartment.
    auto* bar = static_cast<Kitchen::DrinkDepartment*>(Department(PickType::Drink));
    if (bar) bar->SetBartenders(PlacesOf(JobType::Bartender));
}

void KitchenManager::RemoveAllPlates(PickType pickType) {
    if (auto* department = Department(pickType)) department->RemoveAllPlates();
}

void KitchenManager::AddPlates(PickType pickType, const std::vector<IPlate*>& plates) {
    if (auto* department = Department(pickType)) department->AddPlates(plates);
}

// Only for show: cooking does not wait for it.
Task<> KitchenManager::KeepWashing(CookingChef* washer) {
    for (;;) {
        // With the default _washTime of 6, a round of waiting and washing takes between 21 and 36
        // seconds.
        co_await Delay(static_cast<float>(Random::Range(15, 30)));
        washer->Wash();
        co_await Delay(_washTime);
        washer->Idle(true);
    }
}

}  // namespace velvaro
