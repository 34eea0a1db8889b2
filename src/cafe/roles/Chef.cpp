/*
 * Translates kitchen events into animations for the employee's job. Slacking takes precedence:
 * while it lasts, Cook, Wash and Idle leave the animation alone.
 */
#include "cafe/roles/Chef.h"

namespace velvaro {

VELVARO_COMPONENT(Chef);

void Chef::Describe(ComponentSchema& s) {
    Staff::Describe(s);
    s.Field("ShakeAniName", &Chef::_shakeAniName)
        .Field("WashAniName", &Chef::_washAniName)
        .Field("Cook01AniName", &Chef::_cook01AniName)
        .Field("Cook02AniName", &Chef::_cook02AniName)
        .Field("Cook03AniName", &Chef::_cook03AniName)
        .Field("Cook04AniName", &Chef::_cook04AniName);
}

// A dishwasher matches neither job and keeps its animation.
void Chef::Cook(FoodType, std::string_view) {
    if (NowMoyuType() == MoyuType::Moyuing) return;
    if (JobType == JobType::Chef) SetSpineAnimation(CookAniName(), true);
    if (JobType == JobType::Bartender) SetSpineAnimation(_shakeAniName, true);
}

const std::string& Chef::CookAniName() const {
    // Indexes 0 to 3 have a cooking animation of their own; a chef with another index throws.
    switch (EmpolyeeIndex) {
        case 0: return _cook01AniName;
        case 1: return _cook02AniName;
        case 2: return _cook03AniName;
        case 3: return _cook04AniName;
        default: throw std::out_of_range("沒有對應到動畫");
    }
}

void Chef::Wash() {
    if (NowMoyuType() != MoyuType::Moyuing) SetSpineAnimation(_washAniName, true);
}

void Chef::Idle(bool isFinish) {
    if (isFinish && NowMoyuType() == MoyuType::None) {
        SetActionType(RoleActionType::Free);
        // This check may start the slacking, so the state is read again below; otherwise the idle
        // animation would cover the slacking one.
        MoyuStatusCheck();
    }
    if (NowMoyuType() != MoyuType::Moyuing) SetSpineAnimation(IdleAniName, true);
}

}  // namespace velvaro
