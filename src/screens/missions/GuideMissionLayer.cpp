#include "screens/missions/GuideMissionLayer.h"

#include "data/DataModal.h"
#include "engine/core/Build.h"
#include "screens/missions/MissionManager.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

void FinishCheat(std::string toast) {
    DialogManager::Alert(std::move(toast));
    MissionManager::Instance()->CheckMissionCompletedThenChangeMissionButton();
    PushScene::PopLayer(1);
}

}  // namespace

VELVARO_COMPONENT(GuideMissionLayer);
void GuideMissionLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("cheats", &GuideMissionLayer::_cheats)
        .Handler("DebugUse_OnCompleteCurrentMission", &GuideMissionLayer::DebugUse_OnCompleteCurrentMission)
        .Handler("DebugUse_OnResetCurrentMission", &GuideMissionLayer::DebugUse_OnResetCurrentMission);
}

void GuideMissionLayer::OnCreate() {
    _cheats->SetActive(Build::HasDebugControls());
}

void GuideMissionLayer::DebugUse_OnCompleteCurrentMission() {
    FinishCheat(DataModal::Instance().GuideMissionData().DebugUse_OnCompleteCurrentMission());
}

void GuideMissionLayer::DebugUse_OnResetCurrentMission() {
    FinishCheat(DataModal::Instance().GuideMissionData().DebugUse_OnResetCurrentMission());
}

}  // namespace velvaro
