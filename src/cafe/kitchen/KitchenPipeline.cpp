/*
 * Cooks queued orders strictly in turn, driven by calls to Cook with the seconds that have passed.
 * The first order that is not done is the current one; it hands dishes to free chefs through
 * Advance and turns done when its last dish is. Done orders stay in the queue, where Cook passes
 * over them, until TakeAwayFood erases them.
 */
#include "cafe/kitchen/KitchenPipeline.h"

#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace velvaro::Kitchen {

void KitchenPipeline::AddOrder(std::shared_ptr<KitchenPipelineOrder> order) {
    if (order->Foods.empty()) return Log::Warning("不該有空的pipeline order");
    _pipelineOrders.push_back(std::move(order));
}

void KitchenPipeline::Cook(float cookingStep) {
    const auto current = std::ranges::find(_pipelineOrders, false, &KitchenPipelineOrder::Done);
    if (current == _pipelineOrders.end()) return;
    KitchenPipelineOrder& order = **current;
    // The department decides when an order may start. While it refuses, the orders behind wait
    // too.
    if (!order.Started && !_tryStartDeptOrder(order.Serial)) return;
    order.Started = true;

    _freeChefs.clear();
    std::ranges::remove_copy_if(_chefs, std::back_inserter(_freeChefs), &IChef::IsCooking);
    int unfinished = Count(order.Foods);
    for (Food& food : order.Foods) {
        // A finished dish is settled one step late: with a PrepareTime of 2 and steps of 0.5, the
        // fourth step reaches 2 and the fifth frees the chef. A PrepareTime of 0 needs no chef and
        // never reaches the division in Advance.
        if (food.CookTime < food.OrderMenuDetailData->PrepareTime()) {
            Advance(food, cookingStep, unfinished);
            continue;
        }
        --unfinished;
        if (IChef* chef = std::exchange(food.Chef, nullptr)) {
            chef->Idle(unfinished == 0);
            // Dishes further down the list can get this chef within the same step.
            _freeChefs.push_back(chef);
        }
    }
    order.Done = unfinished == 0;
}

void KitchenPipeline::Advance(Food& food, float cookingStep, int unfinished) {
    if (!food.Chef) {
        // Without a free chef the dish gains no time and tries again at the next step.
        if (_freeChefs.empty()) return;
        food.Chef = _freeChefs.front();
        _freeChefs.erase(_freeChefs.begin());
        food.Chef->Cook(_type, food.OrderMenuDetailData->Id());
    }
    food.CookTime += cookingStep;
    food.Chef->OnCookProgress(food.CookTime / food.OrderMenuDetailData->PrepareTime(), unfinished);
}

void KitchenPipeline::TakeAwayFood(int serial) {
    std::erase_if(_pipelineOrders, [serial](const auto& order) { return order->Serial == serial; });
}

}  // namespace velvaro::Kitchen
