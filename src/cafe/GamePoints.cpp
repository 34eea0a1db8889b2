/*
 * Binds the places of the scene to the component's node references, so that other code can ask for
 * a place instead of searching for it. Describe pairs a text key with each member, and OnCreate
 * makes the component the shared instance, so Instance() cannot give it out before that. There is
 * no other logic here. The main screen's references can be empty, so code that uses them has to
 * check first.
 */
#include "cafe/GamePoints.h"

namespace velvaro {

VELVARO_COMPONENT(GamePoints);
void GamePoints::Describe(ComponentSchema& s) {
    // Each key is spelled exactly like its member, odd spellings such as OutsideCenterTransfrom
    // included. A key must change together with the data that names it, or the two no longer
    // match.
    s.Field("RoleRoot", &GamePoints::RoleRoot)
        .Field("HintRoot", &GamePoints::HintRoot)
        .Field("OutsideCenterTransfrom", &GamePoints::OutsideCenterTransfrom)
        .Field("FoodReadyHintPoint", &GamePoints::FoodReadyHintPoint)
        .Field("DoorEntrance", &GamePoints::DoorEntrance)
        .Field("OutsideDoorEntrance", &GamePoints::OutsideDoorEntrance)
        .Field("OutsideMoveArea", &GamePoints::OutsideMoveArea)
        .Field("WaiterStandByTransforms", &GamePoints::WaiterStandByTransforms)
        .Field("BartenderStandByTransforms", &GamePoints::BartenderStandByTransforms)
        .Field("CashierStandByTransforms", &GamePoints::CashierStandByTransforms)
        .Field("ChefStandByTransforms", &GamePoints::ChefStandByTransforms)
        .Field("DishwasherStandByTransforms", &GamePoints::DishwasherStandByTransforms)
        .Field("TakeAwayDrinkTransform", &GamePoints::TakeAwayDrinkTransform)
        .Field("TakeAwayFoodTransform", &GamePoints::TakeAwayFoodTransform)
        .Field("NewbieGrandpaOutsideTransform", &GamePoints::NewbieGrandpaOutsideTransform)
        .Field("NewbieGrandpaLobbyTransform", &GamePoints::NewbieGrandpaLobbyTransform)
        .Field("NewbieGrandpaKitchenTransform", &GamePoints::NewbieGrandpaKitchenTransform)
        .Field("UIMainHintRoot", &GamePoints::UIMainHintRoot)
        .Field("UIMoneyRoot", &GamePoints::UIMoneyRoot)
        .Field("FlyIntoMoneyPoint", &GamePoints::FlyIntoMoneyPoint)
        .Field("FlyIntoStoryCollectionPoint", &GamePoints::FlyIntoStoryCollectionPoint)
        .Field("UIFacilityButton", &GamePoints::UIFacilityButton)
        .Field("UIMissionButton", &GamePoints::UIMissionButton)
        .Field("UIAreaMenuButton", &GamePoints::UIAreaMenuButton)
        .Field("UIAreaMenuKitchenButton", &GamePoints::UIAreaMenuKitchenButton)
        .Field("UIAreaMenuCounterButton", &GamePoints::UIAreaMenuCounterButton)
        .Field("UIAreaMenuOutsideButton", &GamePoints::UIAreaMenuOutsideButton);
}

}  // namespace velvaro
