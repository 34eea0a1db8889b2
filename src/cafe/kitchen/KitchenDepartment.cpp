/*
 * Splits a table's order among the pipelines, follows it through cooking and gives it a plate
 * until it is taken away. GenerateOrder queues one part with each pipeline that has dishes in it,
 * and the pipelines ask back through TryStartDeptOrder by serial. Cook drives the pipelines first
 * and then looks for orders newly done. Orders and pipelines sit in lists, so pointers to them
 * stay good while others come and go.
 */
#include "cafe/kitchen/KitchenDepartment.h"

#include "data/menu/OrderMenuDetailData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"

namespace velvaro::Kitchen {
namespace {

struct OrderSerial {
    int next = 1;
};

KitchenPipelineOrder& PartFor(KitchenDepartmentOrder& order, KitchenPipeline& pipeline) {
    for (const auto& [owner, part] : order.PipelineOrders) {
        if (owner == &pipeline) return *part;
    }
    const auto part = std::make_shared<KitchenPipelineOrder>();
    // This copies only the KitchenOrder base, so table and serial must be set on the order before
    // its first part is made.
    static_cast<KitchenOrder&>(*part) = order;
    order.PipelineOrders.emplace_back(&pipeline, part);
    return *part;
}

}  // namespace

bool KitchenDepartmentOrder::Started() const {
    return std::ranges::any_of(PipelineOrders, [](const auto& part) { return part.second->Started; });
}

// An order without parts would count as done, but GenerateOrder stores none like that.
bool KitchenDepartmentOrder::Done() const {
    return std::ranges::all_of(PipelineOrders, [](const auto& part) { return part.second->Done; });
}

Dishes KitchenDepartmentOrder::AllDishes() const {
    Dishes dishes;
    for (const auto& [pipeline, part] : PipelineOrders) {
        for (const Food& food : part->Foods) dishes.push_back(food.OrderMenuDetailData);
    }
    return dishes;
}

// The range is cut at the end of the list: with two chefs, first 1 and count 2 give place 1 alone,
// and first 3 gives a pipeline with no place.
KitchenPipeline& KitchenDepartment::AddPipeline(FoodType type, const std::vector<IChef*>& chefs, int first, int count) {
    std::vector<IChef*> places;
    for (int i = first; i < std::min(first + count, Count(chefs)); ++i) places.push_back(chefs[i]);
    // The callback holds this department's address, so the department must stay where it is.
    return _pipelines.emplace_back(type, std::move(places), [this](int serial) { return TryStartDeptOrder(serial); });
}

const KitchenDepartmentOrder* KitchenDepartment::FirstDoneOrder() const {
    const auto order = std::ranges::find_if(_deptOrders, &KitchenDepartmentOrder::Done);
    return order == _deptOrders.end() ? nullptr : &*order;
}

const KitchenDepartmentOrder* KitchenDepartment::GenerateOrder(int tableID, Dishes& menuFoods) {
    KitchenDepartmentOrder order;
    order.TableID = tableID;
    order.Serial = ForTheRun<OrderSerial>().next++;
    // The exchange empties the caller's list while the loop walks the old one, so dishes without a
    // pipeline go back in their old order. In the eat department, a meal, a drink and a dessert
    // leave just the drink.
    for (const OrderMenuDetailData* dish : std::exchange(menuFoods, {})) {
        const auto pipeline = std::ranges::find(_pipelines, dish->Type(), &KitchenPipeline::Type);
        pipeline == _pipelines.end() ? menuFoods.push_back(dish) : PartFor(order, *pipeline).AddFood(dish);
    }
    // The serial is spent even then, so an order's serials can have gaps between them.
    if (order.PipelineOrders.empty()) return nullptr;

    for (const auto& [pipeline, part] : order.PipelineOrders) pipeline->AddOrder(part);
    _deptOrders.push_back(std::move(order));
    // The order has to be in the list by now, since plates are given only to orders found there.
    HandOutPlates();
    return &_deptOrders.back();
}

bool KitchenDepartment::TryStartDeptOrder(int serial) {
    const auto order = std::ranges::find(_deptOrders, serial, &KitchenOrder::Serial);
    if (order == _deptOrders.end()) {
        Log::Warning("No Dept. Order found, serial: {}", serial);
        return false;
    }
    // Once one part has started, the others pass without asking UseDish again. The first asks for
    // the whole order, so 3 dishes over two pipelines are asked for as 3, not per part.
    if (order->Started()) return true;
    if (!UseDish(order->DishCount())) return false;
    if (order->Plate) order->Plate->OrderStartCooking();
    return true;
}

void KitchenDepartment::Cook(float deltaTime) {
    for (KitchenPipeline& pipeline : _pipelines) pipeline.Cook(_cookingPower * deltaTime);
    for (KitchenDepartmentOrder& order : _deptOrders) {
        if (order.Notified || !order.Done()) continue;
        if (order.Plate) order.Plate->ShowFoods();
        order.Notified = true;
        // This runs inside the loop over the orders, so the callback must not take the order away
        // on the spot.
        DeptOrderReadyCallback(order);
    }
}

bool KitchenDepartment::TakeAwayFood(int serial) {
    const auto order = std::ranges::find(_deptOrders, serial, &KitchenOrder::Serial);
    if (order == _deptOrders.end()) return false;
    for (KitchenPipeline& pipeline : _pipelines) pipeline.TakeAwayFood(serial);
    // Hiding frees the plate, so it has to come before HandOutPlates, which can then give it to an
    // order still waiting.
    if (order->Plate) order->Plate->Hide();
    _deptOrders.erase(order);
    HandOutPlates();
    return true;
}

// The orders go on cooking without a plate, and AddPlates gives them new ones. The plates are not
// owned, so this must be called before they are destroyed.
void KitchenDepartment::RemoveAllPlates() {
    _plates.clear();
    for (KitchenDepartmentOrder& order : _deptOrders) order.Plate = nullptr;
}

void KitchenDepartment::AddPlates(const std::vector<IPlate*>& plates) {
    _plates.insert(_plates.end(), plates.begin(), plates.end());
    HandOutPlates();
}

// The free plates go to the oldest orders that have none.
void KitchenDepartment::HandOutPlates() {
    for (KitchenDepartmentOrder& order : _deptOrders) {
        if (order.Plate) continue;
        const auto plate = std::ranges::find_if(_plates, &IPlate::IsHide);
        if (plate == _plates.end()) return;
        order.Plate = *plate;
        order.Plate->Setup(order.TableID, order.Serial, order.AllDishes());
        // From here on the plate is no longer hidden, so the next order's search passes it by.
        order.Plate->SetEmpty();
        // An order that went on without a plate missed the calls from TryStartDeptOrder and Cook,
        // so they are made up for here.
        if (order.Started()) order.Plate->OrderStartCooking();
        if (order.Done()) order.Plate->ShowFoods();
    }
}

EatDepartment::EatDepartment(const std::vector<IChef*>& chefs) : KitchenDepartment(PickType::Eat) {
    AddPipeline(FoodType::Bake, chefs, 0, 1);
    AddPipeline(FoodType::Dessert, chefs, 1, 2);
    AddPipeline(FoodType::Meal, chefs, 3, 1);
}

// The base is built first, so its pipeline list is ready when _bar is bound to an element of it.
DrinkDepartment::DrinkDepartment(const std::vector<IChef*>& bartenders)
    : KitchenDepartment(PickType::Drink), _bar(AddPipeline(FoodType::Drink, bartenders, 0, Count(bartenders))) {}

}  // namespace velvaro::Kitchen
