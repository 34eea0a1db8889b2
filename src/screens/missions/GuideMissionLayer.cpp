/*
 * Runs one of two cheats on the guide mission data, then shows the text it returned, updates the
 * mission button and closes one layer.
 */
#include "screens/missions/GuideMissionLayer.h"

#include "data/DataModal.h"
#include "screens/missions/MissionManager.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

// The cheat is evaluated as this function's argument, so it has already changed the mission when
// the button is checked here.
void FinishCheat(std::string toast) {
    DialogManager::Alert(std::move(toast));
    MissionManager::Instance()->CheckMissionCompletedThenChangeMissionButton();
    PushScene::PopLayer(1);
}

}  // namespace

VELVARO_COMPONENT(GuideMissionLayer);
void GuideMissionLayer::Describe(ComponentSchema& s) {
    // Keeps the base layer's own registrations, which this override would otherwise drop.
    BackKeyLayer::Describe(s);
    s.Handler("DebugUse_OnCompleteCurrentMission", &GuideMissionLayer::DebugUse_OnCompleteCurrentMission)
        .Handler("DebugUse_OnResetCurrentMission", &GuideMissionLayer::DebugUse_OnResetCurrentMission);
}

void GuideMissionLayer::DebugUse_OnCompleteCurrentMission() {
    FinishCheat(DataModal::Instance().GuideMissionData().DebugUse_OnCompleteCurrentMission());
}

void GuideMissionLayer::DebugUse_OnResetCurrentMission() {
    FinishCheat(DataModal::Instance().GuideMissionData().DebugUse_OnResetCurrentMission());
}

}  // namespace velvaro
