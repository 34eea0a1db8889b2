/*
 * Builds the facilities from their table, settles which variant of each type is in use, and then
 * answers purchases and changes of variant. One deque owns the data, while the list and the groups
 * hold pointers into it, so they must live and change together. The constructor sorts rows into
 * groups, repairs the use of each type, and last unlocks what the owned facilities open.
 * BuyFacility changes ownership and DidChangeSkin changes use; both go to linked facilities as
 * well.
 */
#include "data/facilities/FacilityInfo.h"

#include "data/DataModal.h"
#include "engine/core/Strings.h"
#include "engine/core/Yaml.h"

namespace velvaro {
namespace {

// The order here is the order of the groups in the list. A row whose label matches none of these
// gets no facility, and so cannot be found by id or type.
constexpr std::pair<std::string_view, FacilityGroup> kGroups[] = {{"大廳", FacilityGroup::Lobby},
                                                                  {"廚房", FacilityGroup::Kitchen},
                                                                  {"店外", FacilityGroup::Outside},
                                                                  {"露天檯", FacilityGroup::Terrace}};

}  // namespace

FacilityInfo::FacilityInfo() {
    const auto rows = ResourcesLoadSO<FacilitySO>().infos;
    for (const auto& [label, group] : kGroups) {
        auto& members = _dataObjects[group];
        for (const FacilityInfoDetail& row : rows) {
            // The deque leaves its elements where they are when it grows at the end, so the
            // pointers taken here stay valid.
            if (row.label == label) members.push_back(&_facilities.emplace_back(row));
        }
        _list.insert(_list.end(), members.begin(), members.end());
    }
    // Each pass covers the whole table. The first can leave a type with nothing in use, which the
    // second then fills, so they cannot change places.
    for (const FacilityInfoDetail& row : rows) UseOneAtMost(row.type);
    for (const FacilityInfoDetail& row : rows) UseDefaultIfNoneIsUsed(row.type);
    for (const FacilityData* facility : _list) FindAndUnlockAllFacilityLocked(*facility);
}

FacilityData* FacilityInfo::Find(std::string_view id) const {
    const auto* found = FindRow(_list, &FacilityData::Id, id);
    return found ? *found : nullptr;
}

// For ids that must exist: a missing row throws, where Find returns null.
FacilityData& FacilityInfo::Get(std::string_view id) const {
    FacilityData* facility = Find(id);
    if (!facility) throw ContentError(fmt::format("FacilitySO has no row \"{}\"", id));
    return *facility;
}

std::vector<FacilityData*> FacilityInfo::FindAll(std::string_view type) const {
    std::vector<FacilityData*> variants;
    for (FacilityData* facility : _list) {
        if (facility->Type() == type) variants.push_back(facility);
    }
    return variants;
}

int FacilityInfo::SumEvaluate(bool ownedOnly) const {
    int sum = 0;
    for (const FacilityData* facility : _list) {
        if (facility->Owned() || !ownedOnly) sum += facility->Evaluate();
    }
    return sum;
}

void FacilityInfo::BuyFacility(FacilityData& data) {
    data.Buy();
    // Unlocking the successors is no part of a purchase: that takes a call of
    // FindAndUnlockAllFacilityLocked once the facility is owned.
    DataModal::Instance().BuffManager().RefreshBuff(this);
    for (const std::string& id : data.Linkings()) {
        // An id without a row is passed over here, whereas DidChangeSkin throws on one.
        if (FacilityData* linked = Find(id)) linked->Buy();
    }
    OnBuyFacility.Raise(data);
}

void FacilityInfo::FindAndUnlockAllFacilityLocked(const FacilityData& target) {
    if (!target.Owned()) return;
    for (FacilityData* facility : _list) {
        // Goes one step only: an unlocked successor is not thereby owned, so its own successors
        // stay as they are.
        if (facility->Preconditions() == target.Id()) facility->Unlock();
    }
}

void FacilityInfo::DidChangeSkin(FacilityData& data) {
    // A first entry of "-" stands for no links. Links are followed recursively, so they must not
    // lead back to a facility already on the way.
    if (!data.Linkings().empty() && data.Linkings().front() != "-") DidChangeSkin(data.Linkings());
    UseOnly(data);
    if (!Contains(data.Type(), "吧台椅子")) OnChangeSkin.Raise(data);
}

void FacilityInfo::DidChangeSkin(const std::vector<std::string>& facilityIDs) {
    for (const std::string& id : facilityIDs) {
        FacilityData& linked = Get(id);
        if (!linked.Owned()) continue;
        UseOnly(linked);
        DidChangeSkin(linked);
    }
}

void FacilityInfo::RefreshSkillBuff() {
    std::vector<ISkills> skills;
    for (const FacilityData* facility : _list) {
        // Owning is enough: a variant that is not in use still adds its skills.
        if (facility->Owned()) skills.push_back(facility->Skills());
    }
    SummarizeSkillBuff(skills);
}

// Only one piece of a type stands in its place, so two in use are damage, and which of them is cannot be told: each
// reads as the server's copy, and where that leaves more than one in use, the first stays.
void FacilityInfo::UseOneAtMost(std::string_view type) {
    // Evaluated afresh at each call, because taking the copies can change which variants are in
    // use.
    const auto inUse = [&] {
        auto variants = FindAll(type);
        std::erase_if(variants, std::not_fn(&FacilityData::Used));
        return variants;
    };
    if (inUse().size() < 2) return;
    for (FacilityData* variant : inUse()) variant->TakeCopyOfUse();
    for (FacilityData* variant : inUse() | std::views::drop(1)) variant->EndUse();
}

// Where a variant of the type awaits its copy, the one in use may be it: the plainest only stands in until the copy
// tells.
void FacilityInfo::UseDefaultIfNoneIsUsed(std::string_view type) {
    const auto variants = FindAll(type);
    if (std::ranges::any_of(variants, &FacilityData::Used)) return;
    const auto* plainest = FindRow(variants, &FacilityData::Level, 0);
    // A type without a row of level 0 is left with none in use.
    if (!plainest) return;
    if (std::ranges::any_of(variants, &FacilityData::AwaitsCopy))
        (*plainest)->StandInForUse();
    else
        (*plainest)->StartUse();
}

void FacilityInfo::UseOnly(FacilityData& data) {
    // This ends the use of the chosen variant too, so it must come before StartUse.
    for (FacilityData* variant : FindAll(data.Type())) variant->EndUse();
    data.StartUse();
}

}  // namespace velvaro
