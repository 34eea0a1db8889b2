// The catalogue of facilities: buying them, unlocking their successors and choosing the variant in use.
#pragma once

#include <deque>

#include "data/facilities/FacilityData.h"
#include "engine/core/Signal.h"

namespace velvaro {

enum class FacilityGroup { None, Lobby, Kitchen, Outside, Terrace };

class FacilityInfo : public BuffData {
public:
    FacilityInfo();

    // By group, and within a group in table order.
    const std::vector<FacilityData*>& List() const { return _list; }
    const std::map<FacilityGroup, std::vector<FacilityData*>>& DataObjects() const { return _dataObjects; }
    FacilityData* Find(std::string_view id) const;
    std::vector<FacilityData*> FindAll(std::string_view type) const;
    int SumEvaluate(bool ownedOnly) const;

    // Takes no coins. The linked facilities come with it.
    void BuyFacility(FacilityData& data);
    void BuyFacility(std::string_view id) { BuyFacility(Get(id)); }
    void FindAndUnlockAllFacilityLocked(const FacilityData& target);
    // Makes it the used variant of its type, after the owned facilities that it links to.
    void DidChangeSkin(FacilityData& data);
    void DidChangeSkin(const std::vector<std::string>& facilityIDs);

    void RefreshSkillBuff() override;

    Signal<FacilityData&> OnBuyFacility;
    // Not raised for bar chairs, which are part of the bar's piece.
    Signal<FacilityData&> OnChangeSkin;

    // Where the facility screen was left; not stored.
    FacilityGroup LastClickGroup = FacilityGroup::None;
    std::string LastClickId;

private:
    FacilityData& Get(std::string_view id) const;
    void UseOneAtMost(std::string_view type);
    void UseDefaultIfNoneIsUsed(std::string_view type);
    void UseOnly(FacilityData& data);

    std::deque<FacilityData> _facilities;
    std::map<FacilityGroup, std::vector<FacilityData*>> _dataObjects;
    std::vector<FacilityData*> _list;
};

}  // namespace velvaro
