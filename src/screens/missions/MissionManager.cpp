/*
 * Keeps the cafe's mission button up to date and leads the player to the place where a mission is
 * done. Guide maps each destination to a camera cut, a screen or, on the first visit to some
 * features, a hand over the feature's button. Both the hand hints and the divination tutorial
 * block the screen, and meanwhile this object registers itself as a back key handler that does
 * nothing. Static entry points go through the singleton, so they need the component to have been
 * created.
 */
#include "screens/missions/MissionManager.h"

#include "cafe/CameraManager.h"
#include "cafe/GameManager.h"
#include "data/DataModal.h"
#include "data/missions/FeatureTutorials.h"
#include "dialogue/Tutorial.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselHand.h"
#include "screens/facility/FacilityGroupFancyListView.h"
#include "screens/facility/FacilityLayer.h"
#include "screens/main/MainGameUI.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

using Action = GuideMissionActionType;
using FeatureTutorials::IsFirstTime;

constexpr float kHintPadding = 5;

GuideMissionData& Missions() {
    return DataModal::Instance().GuideMissionData();
}

// Null when the player has no cats; the wardrobe is then asked to open with that null.
const Cat* FirstCat() {
    const auto& cats = DataModal::Instance().CatData().Cats();
    return cats.empty() ? nullptr : cats.front();
}

// The false asks for a direct cut instead of a camera glide.
void CutTo(FocusLocation area) {
    CameraManager::Instance()->MoveToLocation(area, false);
}

}  // namespace

VELVARO_COMPONENT(MissionManager);
void MissionManager::Describe(ComponentSchema& s) {
    s.Field("StarRatingButton", &MissionManager::_starRatingButton)
        .Field("EmployeeButton", &MissionManager::_employeeButton)
        .Field("ClosetButton", &MissionManager::_closetButton)
        .Field("SynthesisButton", &MissionManager::_synthesisButton)
        .Field("GachaButton", &MissionManager::_gachaButton)
        .Field("missionBtn", &MissionManager::_missionBtn);
}

void MissionManager::OnStart() {
    // The button is checked when the game is ready and again on each mission signal, while the
    // divination button's visibility is set at once below.
    GameManager::Instance()->OnGameReadyDone.Connect(this,
                                                     &MissionManager::CheckMissionCompletedThenChangeMissionButton);
    Missions().OnCurrentMissionAction.Connect(this, &MissionManager::CheckMissionCompletedThenChangeMissionButton);
    TryVisibleLobbyBottons();
}

void MissionManager::OnDisable() {
    // Covers being disabled while the blocker is still up, when the waiting task has not yet
    // removed the key itself.
    PushScene::RemoveBackKey(this);
}

void MissionManager::CheckMissionCompletedThenChangeMissionButton() {
    // Hides the button for good as far as this method goes: no path here shows it again.
    if (Missions().IsAllMissionComplete()) return _missionBtn->GetNode().SetActive(false);
    const bool newbie = DataModal::Instance().ProfileData().Newbie();
    // A newbie gets ani_03 even if the mission is complete. Otherwise ani_01 marks a mission ready
    // to claim and ani_02 one still in progress.
    const char* animation = newbie ? "ani_03" : Missions().TryMissionCompleted() ? "ani_01" : "ani_02";
    // This runs on every mission signal, so setting the same animation again would restart its
    // loop.
    if (_missionBtn->CurrentAnimationName() != animation) _missionBtn->SetAnimation(animation, true);
}

bool MissionManager::TryVisibleLobbyBottons() {
    const bool reached = Missions().IsMissionFirstEnabled(Action::FinishDivineDressTutorial);
    _gachaButton->GetNode().SetActive(reached);
    return reached;
}

void MissionManager::DidReceiveAward() {
    Missions().DidReceiveAward();
    // Claiming moves the missions on, so the button is checked afterwards, not before.
    Instance()->CheckMissionCompletedThenChangeMissionButton();
}

void MissionManager::MissionGuide(WithinMissionGuide within) {
    Instance()->Guide(within);
}

void MissionManager::Guide(WithinMissionGuide within) {
    using enum WithinMissionGuide;
    using enum FocusLocation;
    MainGameUI& ui = *MainGameUI::Instance();
    // The first time, the player learns where the feature's button is.
    const auto open = [&](Action tutorial, const Ref<Button>& button, void (MainGameUI::*handler)()) {
        // The handler is not called on the first visit: the player has to press the highlighted
        // button to open the screen.
        IsFirstTime(tutorial) ? HandHint(*button) : (ui.*handler)();
    };

    switch (within) {
        case None: return;
        case Game_Lobby: return CutTo(IndoorArea);
        case Game_Kitchen: return CutTo(Kitchen);
        case Game_Outside: return CutTo(OutsideArea);
        case Game_Outdoor: return CutTo(OutdoorArea);
        case UI_Facivlity: return ui.OnFacilityButtonClicked();
        case UI_FacivlityWithLobby: return Run(PushFacilityLayerThenGuideToTarget(IndoorArea));
        case UI_FacivlityWithKichen: return Run(PushFacilityLayerThenGuideToTarget(Kitchen));
        case UI_FacivlityWithOutside: return Run(PushFacilityLayerThenGuideToTarget(OutsideArea));
        case UI_FacivlityWithOutdoor: return Run(PushFacilityLayerThenGuideToTarget(OutdoorArea));
        case UI_Job: return open(Action::FinishPositionTutorial, _employeeButton, &MainGameUI::OnEmpolyeeButtonClicked);
        case UI_Comment: return ui.OnCustomerReviewButtonClicked();
        case UI_StarRating:
            return open(Action::FinishStarLevelTutorial, _starRatingButton, &MainGameUI::OnLevelStarButtonClicked);
        case UI_FoodResearch:
            // Research and storage share one tutorial and one button, so finishing it once ends
            // the hint for both.
            return open(Action::FinishCombineTutorial, _synthesisButton, &MainGameUI::OnResearchButtonClicked);
        case UI_Storage:
            return open(Action::FinishCombineTutorial, _synthesisButton, &MainGameUI::OnDepositaryButtonClicked);
        case UI_OrderMenu: return ui.OnMenuButtonClicked();
        case UI_Cat: return open(Action::FinishDressUpTutorial, _closetButton, &MainGameUI::OnClosetButtonClicked);
        case UI_Clothes: return ui.Run(ui.OpenWardrobe(FirstCat()));
        case UI_Gacha:
            if (!IsFirstTime(Action::FinishDivineDressTutorial)) return ui.OnGachaButtonClicked();
            // The button must be visible before the script can point at it. If its mission has not
            // been reached, nothing happens.
            if (TryVisibleLobbyBottons()) StartupGachaTeach();
            return;
    }
}

// The tutorial of the screen that the button opens takes the blocker over.
void MissionManager::HandHint(const Button& target) {
    BriselHand::Instance()->SetPosition(target);
    // The hand is placed before the blocker goes up, and the blocker's callback hides it again.
    // The padding widens the open area around the button.
    BriselClickThrough::Instance()->SetRect(target, [] { BriselHand::Instance()->Hide(); }, kHintPadding, false);
    Run(SwallowBackKeyWhileBlocked());
}

// On the main screen the key asks whether to quit, and that question would lie out of reach behind the blocker.
Task<> MissionManager::SwallowBackKeyWhileBlocked() {
    PushScene::AddBackKey(this);
    // The blocker must be up before this task starts, or the wait ends at once and the key is
    // given back.
    co_await WaitUntil([] { return !BriselClickThrough::Instance()->IsActiveAndEnabled(); });
    PushScene::RemoveBackKey(this);
}

Task<> MissionManager::PushFacilityLayerThenGuideToTarget(FocusLocation area) {
    DataModal::Instance().FacilityInfo().LastClickId.clear();
    // Read before the layer loads, so the list scrolls to the facility of the mission that was
    // clicked even if the current mission changes during the wait.
    const std::string facilityId = Missions().Detail().UnlockedPreconditionsId();
    const Ref<Node> layer = co_await PushScene::LoadPushLayerAsync("UILayer/FacilityLayer");
    auto& shop = layer->Require<FacilityLayer>();
    // The tab is chosen before scrolling because the facility is looked for in that area's list.
    shop.SetFacilityLayerTab(area);
    PushScene::PushLayer(layer);
    // The area is captured by value since the purchase can come after this coroutine has ended.
    // The camera moves only if something was bought.
    shop.List().ScrollToFacilityItem(facilityId, true, true, [area](bool bought) {
        if (bought) CutTo(area);
    });
}

void MissionManager::StartupGachaTeach() {
    // Guide has already made this check, but other callers may come here directly, and a finished
    // tutorial must not start again.
    if (IsFirstTime(Action::FinishDivineDressTutorial)) Instance()->StartupTeach("GachaTeach0");
}

void MissionManager::StartupTeach(std::string_view name) {
    BriselSystem* script = Tutorial::Start(*this, name, Tutorial::NextButton::Hidden);
    // With no script there is no blocker to wait for, so the back key is left alone.
    if (!script) return;
    // The lambda holds its own copy of the reference. A tag other than the one below gets no
    // button.
    script->buttonCallback = [button = _gachaButton](const std::string& tag, const GiveButton& give) {
        if (tag == "大廳占卜按鈕") give(*button);
    };
    script->callback = [](const std::string& tag, const ResumeScript&) {
        if (tag == "執行結束對話") Tutorial::End();
    };
    Run(SwallowBackKeyWhileBlocked());
}

}  // namespace velvaro
