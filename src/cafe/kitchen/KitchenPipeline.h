// The queue of one kind of dish. It cooks one order at a time, and one dish at each of its places.
#pragma once

#include <functional>
#include <memory>

#include "cafe/kitchen/KitchenInterfaces.h"

namespace velvaro::Kitchen {

struct KitchenOrder {
    int TableID = 0;
    int Serial = 0;
};

struct Food {
    const velvaro::OrderMenuDetailData* OrderMenuDetailData = nullptr;
    // The seconds of cooking that it has had.
    float CookTime = 0;
    IChef* Chef = nullptr;
};

// The part of a department's order that one pipeline cooks.
struct KitchenPipelineOrder : KitchenOrder {
    void AddFood(const OrderMenuDetailData* dish) { Foods.push_back({dish}); }

    std::vector<Food> Foods;
    bool Started = false;
    bool Done = false;
};

class KitchenPipeline {
public:
    KitchenPipeline(FoodType type, std::vector<IChef*> chefs, std::function<bool(int serial)> tryStartDeptOrder)
        : _type(type), _chefs(std::move(chefs)), _tryStartDeptOrder(std::move(tryStartDeptOrder)) {}

    FoodType Type() const { return _type; }
    void SetChefs(std::vector<IChef*> chefs) { _chefs = std::move(chefs); }
    void AddOrder(std::shared_ptr<KitchenPipelineOrder> order);
    void Cook(float cookingStep);
    void TakeAwayFood(int serial);

private:
    void Advance(Food& food, float cookingStep, int unfinished);

    FoodType _type;
    std::vector<IChef*> _chefs;
    std::function<bool(int)> _tryStartDeptOrder;
    std::vector<std::shared_ptr<KitchenPipelineOrder>> _pipelineOrders;
    // Those of this step, in the order in which they are given work.
    std::vector<IChef*> _freeChefs;
};

}  // namespace velvaro::Kitchen
