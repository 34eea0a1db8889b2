// Turns a table's order into cooked dishes, through the eat and the drink department, and keeps the dishwasher busy.
// The departments are built when the cafe is ready.
#pragma once

#include "cafe/kitchen/KitchenDepartment.h"
#include "engine/scene/Component.h"

namespace velvaro {

class CookingChef;

class KitchenManager : public Component {
public:
    struct Taken {
        PickType pickType = PickType::Eat;
        // That department holds another order that is done.
        bool haveOtherUntakenFood = false;
    };

    static void Describe(ComponentSchema& s);

    void Order(int tableID, Dishes menuFoods);
    Taken TakeAwayFood(int serial);
    // Carries the counter's oldest finished order to its table, and answers whether another waits.
    std::function<bool()> GenerateHintClickCallback(PickType pickType);
    // Lets a bartender who has just been hired join in.
    void RefreshBartenders();
    void RemoveAllPlates(PickType pickType);
    void AddPlates(PickType pickType, const std::vector<IPlate*>& plates);
    // There are always clean dishes.
    static bool UseDish(int /*dishCount*/) { return true; }

    Signal<int /*tableID*/, int /*serial*/, IPlate*, const Dishes&> OnFoodsCooked;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGameReadyDone();
    void OnBuffChanged();
    Kitchen::KitchenDepartment* Department(PickType pickType) const;
    Task<> KeepWashing(CookingChef* washer);

    float _washTime = 6;
    std::vector<std::unique_ptr<Kitchen::KitchenDepartment>> _departments;
};

}  // namespace velvaro
