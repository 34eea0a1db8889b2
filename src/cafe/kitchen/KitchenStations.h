// The cook places of the three kitchen jobs, each bound to a station and to the employee of its slot. Their number is
// settled when the scene starts; later changes edit them in place.
#pragma once

#include <map>
#include <span>

#include "cafe/kitchen/CookingChef.h"
#include "data/tables/JobTables.h"

namespace velvaro {

class FacilityItemManager;
class Staff;
class StaffManager;

class KitchenStations {
public:
    void Initialize(const StaffManager& staff, const FacilityItemManager& pieces);
    // Nothing happens for a slot that has no place.
    void BindEmployee(JobType job, int slot, Staff* employee);
    // Points the places that cook at this type of facility to its live piece.
    void BindStation(std::string_view facilityType, const FacilityItemManager& pieces);

    // By slot; empty for any other job.
    std::span<CookingChef> Places(JobType job) { return _places[job]; }

private:
    std::map<JobType, std::vector<CookingChef>> _places;
};

}  // namespace velvaro
