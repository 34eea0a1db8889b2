#include "data/missions/FeatureTutorials.h"

#include "data/DataModal.h"
#include "data/merge/MergeStore.h"
#include "data/storage/StoredValues.h"

namespace velvaro::FeatureTutorials {
namespace {

using enum GuideMissionActionType;

// A stored step between its first and its last. One that the tutorial cannot have left is read as the server's copy;
// without one, the guide missions tell whether the tutorial was over: a mission past its own means that it was.
int Step(std::string_view key, int first, int last, GuideMissionActionType tutorial) {
    int step = first;
    const bool sound = Stored::Checked(key, [&] {
        step = StoredSettings::GetInt(key, first);
        return step >= std::min(first, last) && step <= std::max(first, last);
    });
    if (sound) return step;
    return DataModal::Instance().GuideMissionData().IsMissionFirstCompleted(tutorial) ? last : first;
}

}  // namespace

bool IsTutorial(GuideMissionActionType action) {
    return action >= FinishPositionTutorial && action <= FinishDivineDressTutorial;
}

bool IsFirstTime(GuideMissionActionType tutorial) {
    switch (tutorial) {
        case FinishPositionTutorial: return DataModal::Instance().JobData().GetAllJobs().at(0).Cats.empty();
        case FinishCombineTutorial: return Step(MergeStore::KEY_TUTORIAL, 0, 1, tutorial) == 0;
        case FinishStarLevelTutorial: return Step(kStarRatingKey, 1, 0, tutorial) == 1;
        case FinishDressUpTutorial: return Step(TEACH_CLOTHES, 0, 1, tutorial) == 0;
        case FinishDivineDressTutorial: return GachaStep() < teachEndIndex;
        default: return false;
    }
}

int GachaStep() {
    return Step(TEACH_GACHA, 1, teachEndIndex, FinishDivineDressTutorial);
}

}  // namespace velvaro::FeatureTutorials
