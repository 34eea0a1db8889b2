#include "data/missions/FeatureTutorials.h"

#include "data/DataModal.h"
#include "data/merge/MergeStore.h"
#include "platform/StoredSettings.h"

namespace velvaro::FeatureTutorials {

using enum GuideMissionActionType;

bool IsTutorial(GuideMissionActionType action) {
    return action >= FinishPositionTutorial && action <= FinishDivineDressTutorial;
}

bool IsFirstTime(GuideMissionActionType tutorial) {
    switch (tutorial) {
        case FinishPositionTutorial: return DataModal::Instance().JobData().GetAllJobs().at(0).Cats.empty();
        case FinishCombineTutorial: return StoredSettings::GetInt(MergeStore::KEY_TUTORIAL, 0) == 0;
        case FinishStarLevelTutorial: return StoredSettings::GetInt(kStarRatingKey, 1) == 1;
        case FinishDressUpTutorial: return StoredSettings::GetInt(TEACH_CLOTHES, 0) == 0;
        case FinishDivineDressTutorial: return StoredSettings::GetInt(TEACH_GACHA, 1) < teachEndIndex;
        default: return false;
    }
}

}  // namespace velvaro::FeatureTutorials
