// What the first-play tutorial gives a new player.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/analytics/LogEventHelper.h"
#include "data/tables/MissionTables.h"

namespace velvaro {

class OrderMenuDetailData;

namespace StarterCafe {

constexpr int kTickets = 5;

struct Area {
    std::string_view name;
    std::vector<std::string_view> facilityIds;
    // The tutorial's step in which it is cleaned, and how that is reported.
    int progress;
    D0FunnelEvent funnelEvent;
    GuideMissionActionType action;
};

// In the order in which they are cleaned.
const std::vector<Area>& NewbieFaciliyData();
// Buys the area's furniture for nothing, and puts it to use.
void NewbieStartBuildFacility(const Area& area);
std::array<const OrderMenuDetailData*, 5> LearnRecipes();

}  // namespace StarterCafe
}  // namespace velvaro
