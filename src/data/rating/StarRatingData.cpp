/*
 * Keeps the cafe's star level as an index into the level table and raises it when three cached
 * totals meet the next level's demands. TryNext does not recompute the totals, so the matching
 * refresh has to run first after a change to the facilities, the jobs or the menu.
 */
#include "data/rating/StarRatingData.h"

#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace velvaro {

std::string StarRatingData::Effect(const StarLevelInfoDetail& level) {
    std::vector<std::string> lines;
    for (const Skill& skill : level.Skills)
        lines.push_back(DataModal::Instance().SkillData().GetDescription(skill, "#1f47f2", false));
    return Join(lines, "\n");
}

// The header declares _list before _index, so the table is already loaded when its size bounds the
// stored index. Keep that order.
StarRatingData::StarRatingData(const FacilityInfo& facilityInfo, const JobData& jobData,
                               const OrderMenuData& orderMenuData)
    : _facilityInfo(facilityInfo),
      _jobData(jobData),
      _orderMenuData(orderMenuData),
      _index(Stored::ReadInt(INDEX_SAVE_NAME, 0, 0, Count(_list) - 1)) {
    RefreshTotalEvaluation();
}

const StarLevelInfoDetail& StarRatingData::NextDetail() const {
    // With five levels and the index at 4, min(5, 4) gives row 4 again, which TryNext recognises
    // by its address.
    return _list.at(std::min(_index + 1, Count(_list) - 1));
}

bool StarRatingData::CheckStarRatingAchieved(std::string_view starName) const {
    const auto* level = FindRow(_list, &StarLevelInfoDetail::Name, starName);
    if (!level) Log::Error("{}不是預設的星級格式", starName);
    // Rows lie in rank order in one vector, so comparing addresses compares levels: at index 2,
    // rows 0 to 2 count as achieved.
    return level && level <= &Detail();
}

void StarRatingData::RefreshTotalEvaluation() {
    RefreshFacilityTotalEvaluation();
    RefreshServiceTotalEvaluation();
    RefreshFoodTotalEvaluation();
}

void StarRatingData::RefreshFacilityTotalEvaluation() {
    _facilityTotal = _facilityInfo.SumEvaluate(true);
}

void StarRatingData::RefreshServiceTotalEvaluation() {
    _serviceTotal = _jobData.SumEvaluate();
}

void StarRatingData::RefreshFoodTotalEvaluation() {
    _foodTotal = _orderMenuData.SumEvaluate(true);
}

bool StarRatingData::TryNext() {
    const StarLevelInfoDetail& previous = Detail();
    const StarLevelInfoDetail& next = NextDetail();
    if (&next == &previous || _facilityTotal < next.FacilityEvaluation || _serviceTotal < next.ServiceEvaluation ||
        _foodTotal < next.FoodEvaluation)
        return false;

    // The index must rise before the buff is refreshed, because RefreshSkillBuff reads the skills
    // of Detail().
    SavedPrefsEx::SetInt(INDEX_SAVE_NAME, ++_index);
    DataModal::Instance().BuffManager().RefreshBuff(this);
    OnStarRatingUp.Raise(previous, next);
    return true;
}

}  // namespace velvaro
