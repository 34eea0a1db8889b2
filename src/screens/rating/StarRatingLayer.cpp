/*
 * Opens the view of the star levels, passes its buttons on to the main screen and runs a scripted
 * tutorial on the first visit. OpenView hands the view a callback into GoToOtherUI, then tries the
 * tutorial. _isTutorial links the two parts: while it is set, the back button cannot close the
 * screen, and the script's "ends" tag clears it.
 */
#include "screens/rating/StarRatingLayer.h"

#include "data/analytics/LogEventHelper.h"
#include "data/missions/FeatureTutorials.h"
#include "data/missions/GuideMissionData.h"
#include "data/storage/SavedPrefsEx.h"
#include "dialogue/Tutorial.h"
#include "engine/core/Log.h"
#include "screens/main/MainGameUI.h"
#include "screens/rating/StarRatingView.h"

namespace velvaro {

VELVARO_COMPONENT(StarRatingLayer);
void StarRatingLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("_starRatingView", &StarRatingLayer::_starRatingView)
        .Handler("OnBackBtnClicked", &StarRatingLayer::OnBackBtnClicked);
}

bool StarRatingLayer::IsFirstTime() {
    return FeatureTutorials::IsFirstTime(GuideMissionActionType::FinishStarLevelTutorial);
}

void StarRatingLayer::OpenView(bool levelUp) {
    LogEventHelper::qm_game_record(GameRecordEvent::star_rating_click);
    _starRatingView->Open(levelUp, [this](std::string_view type) { GoToOtherUI(type); });
    // The flag takes the result of StartTutorial, so a first visit without a script to play leaves
    // the back button working.
    _isTutorial = IsFirstTime() && StartTutorial();
}

void StarRatingLayer::OnBackBtnClicked() {
    // The view is asked first, so even during the tutorial a back press still closes an open food
    // guide.
    if (_starRatingView->OnBackBtnClicked() && !_isTutorial) BackKeyLayer::OnKeyBackPressed();
}

void StarRatingLayer::GoToOtherUI(std::string_view type) {
    // The screen goes before the next one opens; from here on only type and the main UI are used,
    // not this layer.
    OnBackBtnClicked();
    MainGameUI& main = *MainGameUI::Instance();
    if (type == "Facility") return main.OnFacilityButtonClicked();
    if (type == "Empolyee") return main.OnEmpolyeeButtonClicked();
    if (type == "Research") return main.OnResearchButtonClicked();
    if (type == "Menu") return main.OnMenuButtonClicked();
    Log::Error("一定是Typo={}", type);
}

bool StarRatingLayer::StartTutorial() {
    BriselSystem* script = Tutorial::Start(*this, "StarRatingLayer", Tutorial::NextButton::Shown);
    if (!script) return false;
    script->rectCallback = Tutorial::Hook(this, &StarRatingLayer::OnScriptRect);
    script->callback = Tutorial::Hook(this, &StarRatingLayer::OnScriptTag);
    return true;
}

void StarRatingLayer::OnScriptRect(const std::string& tag, const GiveRect& give) {
    if (tag == "框星級屬性") give({_starRatingView->getEffectTextMeshPosition(), {420, 80}});
    // The offset of 16 is in the progress node's own space and goes through ToWorld, so it follows
    // that node's scale.
    if (tag == "框下一級條件") give({_starRatingView->EvaluateProgress().ToWorld() * Vec2(0, 16), {450, 250}});
}

void StarRatingLayer::OnScriptTag(const std::string& tag, const ResumeScript&) {
    if (tag == "ends") {
        SavedPrefsEx::SetInt(FeatureTutorials::kStarRatingKey, 0);
        _isTutorial = false;
        DidGuideMission(GuideMissionActionType::FinishStarLevelTutorial);
    }
    Tutorial::End();
}

}  // namespace velvaro
