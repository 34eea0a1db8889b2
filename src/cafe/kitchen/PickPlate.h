// A tray on a pick-up counter, which stands for one order.
#pragma once

#include "cafe/kitchen/KitchenInterfaces.h"
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

// Setup only stores the order; the pictures change with ShowFoods or SetEmpty. ShowFoods does not
// activate the node, while SetEmpty does.
class PickPlate : public Component, public IPlate {
public:
    static void Describe(ComponentSchema& s);

    // The node's own active flag is the whole state, so there is no second flag to keep in step.
    bool IsHide() const override { return !GetNode().ActiveSelf(); }
    void Setup(int tableID, int serial, Dishes foods) override;
    void Hide() override { GetNode().SetActive(false); }
    void ShowFoods() override;
    void SetEmpty() override;
    void OrderStartCooking() override {}

    int TableID = 0;
    int Serial = 0;
    Dishes Foods;

private:
    // A new tray starts out hidden.
    void OnCreate() override { Hide(); }

    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace velvaro
