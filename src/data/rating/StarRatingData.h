// The cafe's star level, and the three totals that decide when it rises.
#pragma once

#include "data/buffs/BuffData.h"
#include "data/tables/CafeTables.h"
#include "engine/core/Signal.h"

namespace velvaro {

class FacilityInfo;
class JobData;
class OrderMenuData;

class StarRatingData : public BuffData {
public:
    static constexpr std::string_view INDEX_SAVE_NAME = "StarRating_Index";

    // A level's skills in words, one to a line.
    static std::string Effect(const StarLevelInfoDetail& level);

    StarRatingData(const FacilityInfo& facilityInfo, const JobData& jobData, const OrderMenuData& orderMenuData);

    const std::vector<StarLevelInfoDetail>& List() const { return _list; }
    int Index() const { return _index; }
    const StarLevelInfoDetail& Detail() const { return _list.at(_index); }
    // At the top this is the current level.
    const StarLevelInfoDetail& NextDetail() const;
    bool CheckStarRatingAchieved(std::string_view starName) const;

    int FacilityTotalEvaluation() const { return _facilityTotal; }
    int ServiceTotalEvaluation() const { return _serviceTotal; }
    int FoodTotalEvaluation() const { return _foodTotal; }
    void RefreshTotalEvaluation();
    void RefreshFacilityTotalEvaluation();
    void RefreshServiceTotalEvaluation();
    void RefreshFoodTotalEvaluation();

    // Rises by one level at most, going by the totals as last refreshed.
    bool TryNext();
    void RefreshSkillBuff() override { SummarizeSkillBuff({Detail().Skills}); }

    Signal<const StarLevelInfoDetail& /*previous*/, const StarLevelInfoDetail& /*current*/> OnStarRatingUp;

private:
    const FacilityInfo& _facilityInfo;
    const JobData& _jobData;
    const OrderMenuData& _orderMenuData;
    std::vector<StarLevelInfoDetail> _list = ResourcesLoadSO<StarLevelSO>().infos;
    int _index;
    int _facilityTotal = 0;
    int _serviceTotal = 0;
    int _foodTotal = 0;
};

}  // namespace velvaro
