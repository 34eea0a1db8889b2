/*
 * Builds the cook places and ties them to staff and furniture. Initialize sizes the lists by job,
 * seats the employees by their index and binds the four kinds of station last, when the places
 * exist. Later hires and changed furniture come in through BindEmployee and BindStation alone.
 */
#include "cafe/kitchen/KitchenStations.h"

#include "cafe/facilities/FacilityItemManager.h"
#include "cafe/facilities/KitchenPieces.h"
#include "cafe/roles/Chef.h"
#include "cafe/roles/StaffManager.h"
#include "data/DataModal.h"
#include "engine/render/SpriteRenderer.h"

namespace velvaro {

// One at the oven, and three at the island.
constexpr size_t kChefPlaces = 4;

void KitchenStations::Initialize(const StaffManager& staff, const FacilityItemManager& pieces) {
    _places.clear();
    for (const JobType job : {JobType::Bartender, JobType::Dishwasher, JobType::Chef}) {
        const size_t slots = DataModal::Instance().JobData().GetJob(job)->Employees.size();
        // Bartenders and dishwashers start with one place and grow in BindEmployee; chefs stop at
        // kChefPlaces, so six chef slots still give four places.
        _places[job].resize(job == JobType::Chef ? std::min(slots, kChefPlaces) : 1);
        for (Staff* employee : staff.StaffData(job)) BindEmployee(job, employee->EmpolyeeIndex, employee);
    }
    for (const char* type : {"咖啡機", "洗碗槽", "烤箱", "中島"}) BindStation(type, pieces);
}

void KitchenStations::BindEmployee(JobType job, int slot, Staff* employee) {
    auto& places = Places(job);
    if ((job == JobType::Bartender || job == JobType::Dishwasher) && slot >= Count(places)) {
        FacilityItem* station = places.front().Facility().Get();
        // Slot 2 with one place grows the list to three. A deque that grows at its end leaves its
        // elements where they are, so pointers to the earlier places stay valid.
        places.resize(slot + 1);
        for (CookingChef& place : places) {
            // New places share the station of the first one. During Initialize it is not bound
            // yet, and BindStation fills it in afterwards.
            if (!place.Facility()) place.SetFacility(station);
        }
    }
    if (slot < Count(places)) places[slot].Chef = dynamic_cast<Chef*>(employee);
}

// Expects one of the four names used in Initialize, since the last branch treats whatever is not
// the coffee machine as the dishwasher's.
void KitchenStations::BindStation(std::string_view facilityType, const FacilityItemManager& pieces) {
    auto& chefs = Places(JobType::Chef);
    if (facilityType == "中島") {
        const auto* island = pieces.GetFacilityItem<KitchenIslandItem>(facilityType);
        // Slot 0 belongs to the oven, so slot 1 takes the island's item 0, and slot 3 its item 2.
        // Without an island these places stay as they are; at() throws if the island has too few
        // items.
        for (size_t slot = 1; island && slot < chefs.size(); ++slot) {
            chefs[slot].SetFacility(island->CookSpineItems.at(slot - 1).Get(),
                                    island->FoodSpriteRenderers.at(slot - 1).Get());
        }
    } else if (facilityType == "烤箱") {
        if (!chefs.empty()) chefs.front().SetFacility(pieces.GetFacilityItem<FacilitySpineItem>(facilityType));
    } else {
        for (CookingChef& place : Places(facilityType == "咖啡機" ? JobType::Bartender : JobType::Dishwasher)) {
            place.SetFacility(pieces.GetFacilityItem<FacilitySpineItem>(facilityType));
        }
    }
}

}  // namespace velvaro
