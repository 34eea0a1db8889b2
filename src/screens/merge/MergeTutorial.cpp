/*
 * Plays the guided first visit to the merge board by answering a dialogue script. Button tags hand
 * the script the real button to press, and the other tags run a step and then resume the script.
 * Merge steps unlock one pair of cells at a time and wait for the board to report the merge. The
 * board leaves tutorial mode in HandOver, but the layer stays in it until End, so the back button
 * is still refused in between.
 */
#include "screens/merge/MergeTutorial.h"

#include "data/missions/GuideMissionData.h"
#include "dialogue/Tutorial.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "engine/async/Completion.h"
#include "engine/core/Log.h"
#include "screens/menu/Research.h"
#include "screens/menu/ResearchLayer.h"
#include "screens/merge/MergeBoard.h"
#include "screens/merge/MergeGameLayer.h"
#include "screens/rewards/RewardGeneric.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr int kFruit = 1;

void Unblock() {
    BriselClickThrough::Instance()->SetEnable(false);
}

ResearchLayer* FindResearchLayer() {
    return PushScene::Instance()->GetNode().GetInChildren<ResearchLayer>();
}

}  // namespace

VELVARO_COMPONENT(MergeTutorial);
void MergeTutorial::Describe(ComponentSchema& s) {
    s.Field("handAndArrow", &MergeTutorial::_handAndArrow);
}

MergeBoard& MergeTutorial::Board() const {
    return GetNode().Require<MergeBoard>();
}

void MergeTutorial::StartTutorial() {
    BriselSystem* script = Tutorial::Start(*this, "MergeBoard", Tutorial::NextButton::Shown);
    if (!script) {
        // The board is played on from the tutorial's cells, as after it.
        Board().IsTutorial = false;
        Board().canBuy = Board().canGoResearch = true;
        return;
    }
    // Makes the layer answer the back button with a reminder until End clears it.
    GetNode().GetInParent<MergeGameLayer>()->IsTutorial = true;
    script->buttonCallback = Tutorial::Hook(this, &MergeTutorial::OnScriptButton);
    script->callback = Tutorial::Hook(this, &MergeTutorial::OnScriptTag);
}

Task<> MergeTutorial::OnScriptButton(std::string tag, GiveButton give) {
    if (tag == "生成元素") {
        Board().canBuy = true;
        give(*Board().BuyBtn);
    } else if (tag == "前往研發") {
        Board().canGoResearch = true;
        give(*Board().ResearchBtn);
    } else if (tag == "研發的研發按鈕") {
        co_await NextFrame();
        // The research screen's button cannot be handed over before that layer exists, and the
        // lookup gives null until then.
        co_await WaitUntil(FindResearchLayer);
        give(*FindResearchLayer()->GetResearch().ResearchBtn);
    }
}

Task<> MergeTutorial::OnScriptTag(std::string tag, ResumeScript resume) {
    if (tag == "設定購買完成callback") {
        // The board receives the resume function, and the return skips the call at the end, so the
        // script waits for the purchase.
        Board().onBuyComplete = resume;
        co_return;
    }
    if (tag == "合成(1級到2級)") {
        co_await TutorialMergeLevel(kFruit, 1, 2);
    } else if (tag == "合成(2級到5級)") {
        co_await TutorialMergeLevel(kFruit, 2, 5);
    } else if (tag == "送元素") {
        co_await HandOver();
    } else if (tag == "全螢幕解鎖領研發成果") {
        Unblock();
    } else {
        // Any tag not named above ends the tutorial, so a new script tag needs its own branch
        // before this one. The script is not resumed here.
        co_return co_await End();
    }
    resume();
}

// Makes one merge per level: from 2 to 5 that is 2 to 3, 3 to 4 and 4 to 5. The board must already
// hold a pair for each step, counting what the earlier merges made. Without one the error is
// logged and the script goes on.
Task<> MergeTutorial::TutorialMergeLevel(int kind, int level, int endLevel) {
    for (; level < endLevel; ++level) {
        // Clears the roles of the previous pair, so that no more than one start and one end are
        // open.
        for (MergeItem* item : Board().Items()) item->TutorialLock = TutorialLockType::Freeze;
        co_await Delay(.5f);
        Unblock();
        const auto pair = FindItemsHorizontally(kind, level);
        if (pair.size() < 2) co_return Log::Error("the merge tutorial lacks a pair of {}{}", kind, level);
        pair[0]->TutorialLock = TutorialLockType::StartItem;
        pair[1]->TutorialLock = TutorialLockType::EndItem;
        _handAndArrow->SetPosition(pair[0]->GetNode().Position());
        _handAndArrow->SetActive(true);

        const Completion merged;
        // The lambda keeps its own copy of the completion, which must share its state with the one
        // awaited here. It is installed before the wait, so the merge cannot be missed.
        Board().onMergeComplete = [merged] { merged.Set(); };
        co_await merged;
        _handAndArrow->SetActive(false);
    }
    for (MergeItem* item : Board().Items()) item->TutorialLock = TutorialLockType::Freeze;
}

std::vector<MergeItem*> MergeTutorial::FindItemsHorizontally(int kind, int level) const {
    std::vector<MergeItem*> found;
    for (MergeItem* item : Board().Items()) {
        // Takes the first two matches in the order of the board's items; further ones stay frozen.
        if (found.size() < 2 && item->Kind() == kind && item->Level() == level) found.push_back(item);
    }
    return found;
}

Task<> MergeTutorial::HandOver() {
    Board().IsTutorial = false;
    Board().Save();
    Unblock();
    MergeStore::AddMaterailSet(1);
    // The new materials are already in the store when the dot is worked out again.
    Board().DoResearchRedDotNotify();
    co_await RewardGeneric::Show(RewardItem::AddMaterailSet(1), RewardTitle::GET);
}

Task<> MergeTutorial::End() {
    // Waits at least once, then until the research layer is there, because the next line uses it
    // without a test.
    do {
        co_await Delay(.1f);
    } while (!FindResearchLayer());
    FindResearchLayer()->IsTutorial = false;
    GetNode().GetInParent<MergeGameLayer>()->IsTutorial = false;
    Log::Info("教學結束");
    Tutorial::End();
    // The same mission that MergeGameLayer asks about for the first visit and the energy dot,
    // reported once both layers are out of tutorial mode.
    DidGuideMission(GuideMissionActionType::FinishCombineTutorial);
}

}  // namespace velvaro
