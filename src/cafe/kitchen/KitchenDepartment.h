// The pipelines that serve one pick-up counter, with their orders and that counter's plates.
#pragma once

#include <list>

#include "cafe/kitchen/KitchenPipeline.h"

namespace velvaro::Kitchen {

// One department's share of a table's order.
struct KitchenDepartmentOrder : KitchenOrder {
    bool Started() const;
    bool Done() const;
    Dishes AllDishes() const;
    int DishCount() const { return static_cast<int>(AllDishes().size()); }

    bool Notified = false;
    // Null while the counter has none to spare.
    IPlate* Plate = nullptr;
    std::vector<std::pair<KitchenPipeline*, std::shared_ptr<KitchenPipelineOrder>>> PipelineOrders;
};

class KitchenDepartment {
public:
    KitchenDepartment(const KitchenDepartment&) = delete;
    KitchenDepartment& operator=(const KitchenDepartment&) = delete;
    virtual ~KitchenDepartment() = default;

    PickType Type() const { return _type; }
    // The oldest that is done, or null.
    const KitchenDepartmentOrder* FirstDoneOrder() const;

    // Takes the dishes that it cooks out of the list; null when there are none. Serials count on across departments.
    const KitchenDepartmentOrder* GenerateOrder(int tableID, Dishes& menuFoods);
    void Cook(float deltaTime);
    // False when the order is not one of its own.
    bool TakeAwayFood(int serial);
    void SetCookingPower(float power) { _cookingPower = power; }

    void RemoveAllPlates();
    void AddPlates(const std::vector<IPlate*>& plates);

    // Asked before an order starts, with the number of its dishes.
    std::function<bool(int)> UseDish;
    // Once for each order, when it is done.
    std::function<void(const KitchenDepartmentOrder&)> DeptOrderReadyCallback;

protected:
    explicit KitchenDepartment(PickType type) : _type(type) {}
    // With the places from `first` on, at most `count` of them.
    KitchenPipeline& AddPipeline(FoodType type, const std::vector<IChef*>& chefs, int first, int count);

private:
    bool TryStartDeptOrder(int serial);
    void HandOutPlates();

    PickType _type;
    float _cookingPower = 1;
    std::list<KitchenDepartmentOrder> _deptOrders;
    std::list<KitchenPipeline> _pipelines;
    std::vector<IPlate*> _plates;
};

// The chef job's places in slot order: one at the oven, two for desserts and one at the stove.
class EatDepartment : public KitchenDepartment {
public:
    explicit EatDepartment(const std::vector<IChef*>& chefs);
};

class DrinkDepartment : public KitchenDepartment {
public:
    explicit DrinkDepartment(const std::vector<IChef*>& bartenders);

    void SetBartenders(std::vector<IChef*> bartenders) { _bar.SetChefs(std::move(bartenders)); }

private:
    KitchenPipeline& _bar;
};

}  // namespace velvaro::Kitchen
