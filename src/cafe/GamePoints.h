// The named places of the cafe scene.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class GamePoints : public Component, public Singleton<GamePoints> {
public:
    static void Describe(ComponentSchema& s);

    Ref<Node> RoleRoot, HintRoot, OutsideCenterTransfrom, FoodReadyHintPoint;
    Ref<Node> DoorEntrance, OutsideDoorEntrance;
    // Its rectangle bounds the street's walking area.
    Ref<Node> OutsideMoveArea;
    // By employee slot.
    std::vector<Ref<Node>> WaiterStandByTransforms, BartenderStandByTransforms, CashierStandByTransforms,
        ChefStandByTransforms, DishwasherStandByTransforms;
    // Where orders are picked up while there is no counter.
    Ref<Node> TakeAwayDrinkTransform, TakeAwayFoodTransform;
    Ref<Node> NewbieGrandpaOutsideTransform, NewbieGrandpaLobbyTransform, NewbieGrandpaKitchenTransform;

    // An overlay canvas for coins and stars that leave the world.
    Ref<Node> UIMainHintRoot;
    // These lie on the main screen, and are empty without it.
    Ref<Node> UIMoneyRoot, FlyIntoMoneyPoint, FlyIntoStoryCollectionPoint, UIFacilityButton, UIMissionButton;
    Ref<Node> UIAreaMenuButton, UIAreaMenuKitchenButton, UIAreaMenuCounterButton, UIAreaMenuOutsideButton;

private:
    void OnCreate() override { SetInstance(this); }
};

}  // namespace velvaro
