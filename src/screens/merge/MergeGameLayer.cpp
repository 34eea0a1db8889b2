/*
 * Runs the merge screen's opening and leaving, and drives the red dot for full energy. The dot
 * belongs to one object shared for the whole run, so it works without an open layer: RedDotNotify
 * restarts its wait, and each change goes both to the red dot events and to the signal that others
 * can connect to. The layer hides the money display on start and brings it back when it is popped.
 */
#include "screens/merge/MergeGameLayer.h"

#include "data/DataModal.h"
#include "data/common/RedDotEventSender.h"
#include "data/missions/FeatureTutorials.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/merge/MergeBoard.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr auto kTutorialMission = GuideMissionActionType::FinishCombineTutorial;

struct EnergyDot : Object {
    void DoRedDotNotify(bool v) const {
        RedDotEventSender::Trigger(RedDotType::MergeGame, v);
        changed.Raise(v);
    }

    // By the calendar, which goes on while the game is paused, and may be set back meanwhile.
    Task<> ShowWhenFull() {
        // Energy that is already full goes straight to the lit dot, without turning it off first.
        if (Clock::UtcNow() < MergeGameEnergy::GetFullTime()) DoRedDotNotify(false);
        // The full time is read anew at each check, so a corrected value counts at once.
        co_await WaitUntil([] { return Clock::UtcNow() >= MergeGameEnergy::GetFullTime(); });
        DoRedDotNotify(true);
    }

    Signal<bool> changed;
};

}  // namespace

VELVARO_COMPONENT(MergeGameLayer);
void MergeGameLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("board", &MergeGameLayer::_board).Handler("OnBackBtnClicked", &MergeGameLayer::OnBackBtnClicked);
}

bool MergeGameLayer::IsFirstTime() {
    return FeatureTutorials::IsFirstTime(kTutorialMission);
}

void MergeGameLayer::RedDotNotify() {
    if (!DataModal::Instance().GuideMissionData().IsMissionFirstEnabled(kTutorialMission)) return;
    auto& dot = ForTheRun<EnergyDot>();
    // Without this, each call would leave another wait running, and the signal would be raised
    // several times for one refill.
    dot.StopTasks();
    dot.Run(dot.ShowWhenFull());
}

Signal<bool>& MergeGameLayer::OnEnergyFullRedDotNotify() {
    return ForTheRun<EnergyDot>().changed;
}

void MergeGameLayer::FollowTutorial() {
    DialogManager::Alert("請先照著引導做吧！");
}

void MergeGameLayer::OnStart() {
    BackKeyLayer::OnStart();
    MainGameOverlayUI::ShowMoney(false);
}

void MergeGameLayer::OnLayerTweenOpenBegin() {
    _board->ResearchBtn->GetNode().SetScale(1);
    _board->DoResearchRedDotNotify();
}

void MergeGameLayer::OnBackBtnClicked() {
    if (IsTutorial) return FollowTutorial();
    // The board is asked last, as it can refuse to be left by returning false; a layer that is
    // already closing does not ask it again.
    if (IsClosing() || !_board->OnBackBtnClicked()) return;
    PushScene::PopLayer(1);
    MainGameOverlayUI::ShowMoney(true);
}

}  // namespace velvaro
