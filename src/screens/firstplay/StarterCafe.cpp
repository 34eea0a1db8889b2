/*
 * Holds the furniture and recipes of the first-play tutorial and hands them out. NewbieManager
 * picks an Area by its progress, has it built here and later asks for the recipes.
 */
#include "screens/firstplay/StarterCafe.h"

#include "data/DataModal.h"

namespace velvaro::StarterCafe {

const std::vector<Area>& NewbieFaciliyData() {
    using enum D0FunnelEvent;
    using enum GuideMissionActionType;
    // The progress values 1, 3 and 5 are NewbieManager's tag counts at the cleaning steps, so they
    // change with the script's tags. Being static, the entries can be held across its waits.
    static const std::vector<Area> kAreas = {
        {"店外", {"O_scene_002", "O_building_002", "O_sidewalk_002"}, 1, d0_click_outside_clean, CleanOutside},
        {"大廳",
         {"L_door_002", "L_wall_002", "L_floor_002", "L_drink_001", "L_pick_001", "L_twotable1_001", "L_coffee_001",
          "L_counter_001"},
         3,
         d0_click_lobby_clean,
         CleanLobby},
        {"廚房",
         {"K_wall_002", "K_floor_002", "K_oven_001", "K_pick_001", "K_island_001", "K_sink_001"},
         5,
         d0_click_kitchen_clean,
         CleanKitchen},
    };
    return kAreas;
}

void NewbieStartBuildFacility(const Area& area) {
    FacilityInfo& facilities = DataModal::Instance().FacilityInfo();
    for (FacilityData* facility : facilities.List()) {
        // An id that the facility list doesn't contain is passed over without notice.
        if (std::ranges::count(area.facilityIds, facility->Id()) == 0) continue;
        facilities.BuyFacility(*facility);
        facilities.FindAndUnlockAllFacilityLocked(*facility);
        facilities.DidChangeSkin(*facility);
    }
}

std::array<const OrderMenuDetailData*, 5> LearnRecipes() {
    const auto learn = [](std::string_view id) {
        return DataModal::Instance().OrderMenuData().NewRecipeById(id, true);
    };
    // A braced list is evaluated from left to right, so the recipes are learned in this order.
    return {learn("Food_0001"), learn("Food_0007"), learn("Food_0024"), learn("Drink_0001"), learn("Drink_0002")};
}

}  // namespace velvaro::StarterCafe
