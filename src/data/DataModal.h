// The root of the player's state. It is built on first use and never reloaded, so nothing may use it before the login
// has restored or wiped the stored settings. No model's constructor may ask for it.
#pragma once

#include "data/buffs/AffixData.h"
#include "data/buffs/BuffManager.h"
#include "data/buffs/SkillData.h"
#include "data/cats/CatData.h"
#include "data/clothes/ClothesData.h"
#include "data/customers/ChatData.h"
#include "data/customers/CommentData.h"
#include "data/customers/CustomerData.h"
#include "data/facilities/FacilityInfo.h"
#include "data/facilities/FacilityItemData.h"
#include "data/gacha/GachaData.h"
#include "data/jobs/JobData.h"
#include "data/menu/OrderMenuData.h"
#include "data/missions/GuideMissionData.h"
#include "data/profile/ProfileData.h"
#include "data/rating/StarRatingData.h"
#include "data/story/StoryData.h"
#include "engine/core/Build.h"

namespace velvaro {

// Holds nothing: SavedPrefsEx keeps what waits for upload.
struct UploadProgressData {};

class DataModal : public Object {
public:
    using EmployeeClothesSignal = Signal<JobType, int /*slot*/, CatBodyShape, ClothesType, const AccessoryBase&>;

    static DataModal& Instance();
    DataModal();

    velvaro::CustomerData& CustomerData() { return _customerData; }
    velvaro::CommentData& CommentData() { return _commentData; }
    velvaro::GachaData& GachaData() { return _gachaData; }
    velvaro::FacilityInfo& FacilityInfo() { return _facilityInfo; }
    velvaro::OrderMenuData& OrderMenuData() { return _orderMenuData; }
    velvaro::ProfileData& ProfileData() { return _profileData; }
    velvaro::GuideMissionData& GuideMissionData() { return _guideMissionData; }
    velvaro::FacilityItemData& FacilityItemData() { return _facilityItemData; }
    velvaro::StoryData& StoryData() { return _storyData; }
    velvaro::ChatData& ChatData() { return _chatData; }
    velvaro::SkillData& SkillData() { return _skillData; }
    velvaro::AffixData& AffixData() { return _affixData; }
    velvaro::JobData& JobData() { return _jobData; }
    velvaro::ClothesData& ClothesData() { return _clothesData; }
    velvaro::UploadProgressData& UploadProgressData() { return _uploadProgressData; }
    velvaro::CatData& CatData() { return _catData; }
    velvaro::StarRatingData& StarRatingData() { return _starRatingData; }
    velvaro::BuffManager& BuffManager() { return _buffManager; }
    std::string_view VersionCode() const { return Build::Version(); }

    // A cat that holds a job has changed its clothes.
    EmployeeClothesSignal OnJobEmployeeClothesOn;
    EmployeeClothesSignal OnJobEmployeeClothesOff;

private:
    void RelayForEmployees(Signal<Cat&, ClothesType, const AccessoryBase&>& from, EmployeeClothesSignal& to);

    // In the order in which they read the stored settings.
    velvaro::CustomerData _customerData;
    velvaro::CommentData _commentData;
    velvaro::GachaData _gachaData;
    velvaro::FacilityInfo _facilityInfo;
    velvaro::OrderMenuData _orderMenuData;
    velvaro::ProfileData _profileData;
    velvaro::GuideMissionData _guideMissionData;
    velvaro::FacilityItemData _facilityItemData;
    velvaro::StoryData _storyData;
    velvaro::ChatData _chatData;
    velvaro::SkillData _skillData;
    velvaro::AffixData _affixData;
    velvaro::JobData _jobData;
    velvaro::ClothesData _clothesData;
    velvaro::UploadProgressData _uploadProgressData;
    velvaro::CatData _catData{_clothesData, _customerData};
    velvaro::StarRatingData _starRatingData{_facilityInfo, _jobData, _orderMenuData};
    velvaro::BuffManager _buffManager{{&_catData, &_facilityInfo, &_jobData, &_starRatingData, &_clothesData}};
};

}  // namespace velvaro
