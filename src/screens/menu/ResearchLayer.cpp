#include "screens/menu/ResearchLayer.h"

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/merge/MergeStore.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/menu/Research.h"
#include "screens/merge/MergeGameLayer.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

// Null unless the player came by way of the board.
const MergeGameLayer* MergeScreenBelow() {
    return PushScene::Instance()->GetNode().GetInChildren<MergeGameLayer>(true);
}

}  // namespace

VELVARO_COMPONENT(ResearchLayer);
void ResearchLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("research", &ResearchLayer::_research).Handler("OnBackBtnClicked", &ResearchLayer::OnBackBtnClicked);
}

void ResearchLayer::RedDotNotify() {
    if (!DataModal::Instance().GuideMissionData().IsMissionFirstEnabled(GuideMissionActionType::FinishCombineTutorial))
        return;
    RedDotEventSender::Trigger(RedDotType::Research, MergeStore::IsEnoughResearchMaterials());
}

void ResearchLayer::OnStart() {
    BackKeyLayer::OnStart();
    MainGameOverlayUI::ShowMoney(false);
    // From the first frame: the script talks before it points at anything here, and cannot go on without this screen.
    IsTutorial = MergeScreenBelow() && MergeScreenBelow()->IsTutorial;
}

void ResearchLayer::OnBackBtnClicked() {
    if (IsTutorial || IsClosing() || !_research->OnBackBtnClicked()) return;
    PushScene::PopLayer(1);
    if (!MergeScreenBelow()) MainGameOverlayUI::ShowMoney(true);
}

}  // namespace velvaro
