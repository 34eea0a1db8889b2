// Whether each feature's first-visit tutorial is still to be played. The screens move these flags on; the guide
// missions judge by them.
#pragma once

#include <string_view>

#include "data/tables/MissionTables.h"

namespace velvaro::FeatureTutorials {

// 1 until the tutorial has ended, then 0.
constexpr std::string_view kStarRatingKey = "FirstTimeOpenStarRatingLayer";
// 0 until the tutorial's gift has been given, then 1.
constexpr std::string_view TEACH_CLOTHES = "Teach_Clothes";
// The step reached, from 1 to teachEndIndex.
constexpr std::string_view TEACH_GACHA = "Teach_Gacha";
constexpr int teachEndIndex = 3;

// One of the five Finish...Tutorial actions.
bool IsTutorial(GuideMissionActionType action);
// Of the feature whose tutorial ends with this action.
bool IsFirstTime(GuideMissionActionType tutorial);
// The divination tutorial's step, from 1 to teachEndIndex.
int GachaStep();

}  // namespace velvaro::FeatureTutorials
