/*
 * Runs the divination screen and answers its tutorial script. OnCreate reads the tutorial step
 * and, while teaching, starts the script of that step, which then calls back through three hooks:
 * one for actions, one for the button to press and one for a screen area. An action hook moves the
 * script on by calling resume, or passes resume to a machine that holds it until the reward is
 * closed. _teachIndex decides for the whole screen whether draws are paid and whether the player
 * may leave.
 */
#include "screens/divination/GachaLayer.h"

#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "data/storage/SavedPrefsEx.h"
#include "dialogue/Tutorial.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "screens/divination/CatDivination.h"
#include "screens/divination/CatDivinationListView.h"
#include "screens/divination/CatDivinationView.h"
#include "screens/divination/ClothesDivination.h"
#include "screens/divination/GachaView.h"
#include "screens/main/MainGameOverlayUI.h"
#include "screens/survey/SurvayButton.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr float kMusicVolume = .5f;
// The step stored when the clothing draw is reached. A visit that begins at it starts the script
// GachaTeach2.
constexpr int kTeachCatIndex = 2;

}  // namespace

VELVARO_COMPONENT(GachaLayer);
void GachaLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("gachaButton", &GachaLayer::_gachaButton)
        .Field("nextCrystalButton", &GachaLayer::_nextCrystalButton)
        .Field("crystalHintHand", &GachaLayer::_crystalHintHand)
        .Handler("OnBackBtnClicked", &GachaLayer::OnBackBtnClicked);
}

void GachaLayer::OnCreate() {
    MainGameOverlayUI::ShowMoney(false);
    // The step has to be read before IsTeaching is asked, as the member's initial value of 1 would
    // count as teaching.
    _teachIndex = FeatureTutorials::GachaStep();
    if (IsTeaching()) StartupTeach();
}

void GachaLayer::OnStart() {
    BackKeyLayer::OnStart();
    AudioManager::PlayMusic(MusicType::GachaBGM, 0, kMusicVolume);
}

void GachaLayer::OnBackBtnClicked() {
    // The script's last words come after its last step has been stored.
    if (IsTeaching() || BriselManager::Default().HasDialog()) return;
    // The flag is cleared as it is read, so one finished tutorial opens the survey once, on the
    // next accepted back press.
    if (std::exchange(_isNeedShowSurvay, false)) SurvayButton::Instance()->OnSurvayButtonClicked();
    if (auto* picker = Part<CatDivinationView>(); picker && picker->OnBackBtnClicked()) return;
    // During a show the press skips the animation and is used up here; a further press after the
    // show leaves the screen.
    if (Part<GachaView>()->Machine().OnBackBtnClicked()) return;

    DataModal::Instance().GachaData().RedDotNotify();
    AudioManager::PlayMusic(MusicType::GameBGM, 0, kMusicVolume);
    // First, so that a screen that comes back from under this one can hide it again.
    MainGameOverlayUI::ShowMoney(true);
    PushScene::PopLayer(1);
}

void GachaLayer::StartupTeach() {
    BriselSystem* script =
        Tutorial::Start(*this, fmt::format("GachaTeach{}", _teachIndex), Tutorial::NextButton::Hidden);
    if (!script) return EndTeaching("it has no script");
    script->callback = Tutorial::Hook(this, &GachaLayer::OnScriptTag);
    script->buttonCallback = Tutorial::Hook(this, &GachaLayer::OnScriptButton);
    script->rectCallback = Tutorial::Hook(this, &GachaLayer::OnScriptRect);
}

// What the tutorial needs is missing from the content. The screen then works as after it, for this visit: the step is
// not stored, so the tutorial is played once the content has it.
void GachaLayer::EndTeaching(std::string_view why) {
    Log::Error("The divination tutorial ends at step {}: {}", _teachIndex, why);
    // Changing the member is enough to make IsTeaching false, which lets the back button work and
    // makes draws cost tickets again.
    _teachIndex = teachEndIndex;
    Tutorial::End();
}

// The draw is under way and will not be repeated, and its reward has to take taps.
void GachaLayer::ReachDraw(int nextTeachIndex) {
    BriselClickThrough::Instance()->SetEnable(false);
    _teachIndex = nextTeachIndex;
    // Stored while the draw is still running, so that quitting before the reward is closed does
    // not bring the same lesson back.
    SavedPrefsEx::SetInt(TEACH_GACHA, _teachIndex);
}

// The script waits until resume is called. Tags that finish at once call it here, while the two
// draw tags move it into the machine's callback, which for clothing runs after the reward has been
// dismissed. The closing tag ends the tutorial and does not resume.
void GachaLayer::OnScriptTag(std::string tag, ResumeScript resume) {
    if (tag == "下一步") {
        resume();
    } else if (tag == "隱藏貓手") {
        _crystalHintHand->SetActive(false);
        resume();
    } else if (tag == "裝扮占卜獎勵提示後強制向下") {
        ReachDraw(kTeachCatIndex);
        Part<ClothesDivination>()->AfterClosedGachaDialog = std::move(resume);
    } else if (tag == "貓咪占卜獎勵提示後強制向下") {
        ReachDraw(teachEndIndex);
        Part<CatDivination>()->AfterDivinationRewardDialog = std::move(resume);
    } else if (tag == "教學贈送貓咪") {
        try {
            Part<CatDivinationView>()->InsertNewCatToFirst(DataModal::Instance().CatData().GetGachaTutorialCat());
        } catch (const ContentError& error) {
            // Returns without resuming, because EndTeaching has already ended the tutorial.
            return EndTeaching(error.what());
        }
        resume();
    } else if (tag == "執行結束對話") {
        Tutorial::End();
        DidGuideMission(GuideMissionActionType::FinishDivineDressTutorial);
        _isNeedShowSurvay = true;
    }
}

Task<> GachaLayer::OnScriptButton(std::string tag, GiveButton give) {
    if (tag == "點擊水晶球切換") {
        give(*_nextCrystalButton);
    } else if (tag == "點擊占卜抽獎") {
        give(*_gachaButton);
    } else if (tag == "點擊貓咪水晶球") {
        give(*Part<CatDivination>()->GetNode().GetInChildren<Button>(true));
    } else if (tag == "貓咪清單首項元素") {
        const auto* list = Part<CatDivinationListView>();
        if (!list) co_return Log::Error("教學未正確開啟 Dialog，無法執行 選取貓咪 教學");
        // The script can ask before the list is open or its first row is built. Waiting for both
        // keeps CellAt(0) from being used while it is still null.
        co_await WaitUntil([list] { return list->GetNode().ActiveInHierarchy() && list->CellAt(0); });
        give(list->CellAt(0)->GetNode().Require<Button>());
    }
}

void GachaLayer::OnScriptRect(std::string tag, GiveRect give) {
    const Vec2 screen = Screen::Size();
    // On a screen of 1080 by 1920 this gives {720, 100} and {2160, 3840}. The floor keeps the x
    // value whole: a width of 1000 gives 666.
    if (tag == "右下關閉獲得提示") give({{std::floor(2 * screen.x / 3), 100}, 2.f * screen});
}

}  // namespace velvaro
