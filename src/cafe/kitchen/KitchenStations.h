// The cook places of the three kitchen jobs, each bound to a station and to the employee of its slot. A place stays
// where it is for the whole scene, since the pipelines point to it.
#pragma once

#include <deque>
#include <map>

#include "cafe/kitchen/CookingChef.h"
#include "data/tables/JobTables.h"

namespace velvaro {

class FacilityItemManager;
class Staff;
class StaffManager;

class KitchenStations {
public:
    void Initialize(const StaffManager& staff, const FacilityItemManager& pieces);
    // A further bartender or dishwasher gets a place at its job's station; nothing happens for other slots without one.
    void BindEmployee(JobType job, int slot, Staff* employee);
    // Points the places that cook at this type of facility to its live piece.
    void BindStation(std::string_view facilityType, const FacilityItemManager& pieces);

    // By slot; empty for any other job.
    std::deque<CookingChef>& Places(JobType job) { return _places[job]; }

private:
    std::map<JobType, std::deque<CookingChef>> _places;
};

}  // namespace velvaro
