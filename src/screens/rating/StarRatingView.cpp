/*
 * Shows one star level at a time and compares the cafe's current totals with a level's thresholds.
 * Open stores the callback and the index range, then shows the current level; the arrows and Open
 * all go through ShowLogo, which keeps _index in range and refreshes the whole page. The buttons
 * only report a destination through the callback, so Open has to run before any of them is used.
 * The food guide is a panel on top that takes the first back press for itself.
 */
#include "screens/rating/StarRatingView.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/rating/RatingStage.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

VELVARO_COMPONENT(StarRatingView);
void StarRatingView::Describe(ComponentSchema& s) {
    s.Field("nameTextMesh", &StarRatingView::_nameTextMesh)
        .Field("effectTextMesh", &StarRatingView::_effectTextMesh)
        .Field("levelTitleTextMesh", &StarRatingView::_levelTitleTextMesh)
        .Field("logoImage", &StarRatingView::_logoImage)
        .Field("stars", &StarRatingView::_stars)
        .Field("starOn", &StarRatingView::_starOn)
        .Field("starOff", &StarRatingView::_starOff)
        .Field("facilityRatingStage", &StarRatingView::_facilityRatingStage)
        .Field("serviceRatingStage", &StarRatingView::_serviceRatingStage)
        .Field("foodRatingStage", &StarRatingView::_foodRatingStage)
        .Field("starLogoPrevArrow", &StarRatingView::_starLogoPrevArrow)
        .Field("starLogoNextArrow", &StarRatingView::_starLogoNextArrow)
        .Field("foodGuildView", &StarRatingView::_foodGuildView)
        .Field("EvaluateProgress", &StarRatingView::_evaluateProgress)
        .Handler("OnPrevLogoClicked", &StarRatingView::OnPrevLogoClicked)
        .Handler("OnNextLogoClicked", &StarRatingView::OnNextLogoClicked)
        .Handler("OnFacilityButtonClicked", &StarRatingView::OnFacilityButtonClicked)
        .Handler("OnEmpolyeeButtonClicked", &StarRatingView::OnEmpolyeeButtonClicked)
        .Handler("OnFoodEvaluateClicked", &StarRatingView::OnFoodEvaluateClicked)
        .Handler("FoodGuildViewCloseBtn_Clicked", &StarRatingView::FoodGuildViewCloseBtn_Clicked)
        .Handler("OnGoToResearchClicked", &StarRatingView::OnGoToResearchClicked)
        .Handler("OnGoToMenuClicked", &StarRatingView::OnGoToMenuClicked);
}

void StarRatingView::Open(bool isLevelUp, GoTo callback) {
    if (isLevelUp) DialogManager::Alert("恭喜升級");
    _callback = std::move(callback);
    const StarRatingData& rating = DataModal::Instance().StarRatingData();
    // The list must hold at least one level, as ShowLogo clamps to 0.._maxIndex; ten levels give a
    // _maxIndex of 9.
    _maxIndex = Count(rating.List()) - 1;
    ShowLogo(rating.Index());
}

void StarRatingView::ShowLogo(int index) {
    // An index past either end stays on the nearest page, so the arrow handlers can pass _index -
    // 1 or + 1 unchecked.
    _index = std::clamp(index, 0, _maxIndex);
    _starLogoPrevArrow->SetActive(_index > 0);
    _starLogoNextArrow->SetActive(_index < _maxIndex);

    const StarRatingData& rating = DataModal::Instance().StarRatingData();
    const StarLevelInfoDetail& level = rating.List().at(_index);
    // Only the current level's page looks ahead. With five levels and a current index of 2, page 2
    // shows its own name and effect but the thresholds of the next level, while pages 0, 1, 3 and
    // 4 show their own. With a current index of 4 there is no next level, so page 4 also shows its
    // own.
    const bool showsNext = _index < _maxIndex && _index == rating.Index();
    const StarLevelInfoDetail& goal = showsNext ? rating.NextDetail() : level;
    _levelTitleTextMesh->SetText(showsNext ? "下一級條件" : "本級條件");
    _facilityRatingStage->SetEvaluate(rating.FacilityTotalEvaluation(), goal.FacilityEvaluation);
    _serviceRatingStage->SetEvaluate(rating.ServiceTotalEvaluation(), goal.ServiceEvaluation);
    _foodRatingStage->SetEvaluate(rating.FoodTotalEvaluation(), goal.FoodEvaluation);

    _nameTextMesh->SetText(level.Name);
    _effectTextMesh->SetText(StarRatingData::Effect(level));
    _logoImage->SetSprite(GameItemLoader::LoadGameUISprite(level.Id));
    SetLevelStar(level.Level);
}

void StarRatingView::SetLevelStar(int level) {
    if (Count(_stars) < level) return;
    // With five images and level 3, i is compared as 0 to 4, so the first three are lit and the
    // last two are not; level 0 turns them all off.
    for (int i = 0; Image * star : _stars) star->SetSprite(i++ < level ? _starOn : _starOff);
}

void StarRatingView::OnGoToResearchClicked() {
    // The guide has to close before the callback: StarRatingLayer::GoToOtherUI makes a back step
    // of its own, which closes the screen only if it finds the guide already closed.
    OnBackBtnClicked();
    _callback("Research");
}

void StarRatingView::OnGoToMenuClicked() {
    OnBackBtnClicked();
    _callback("Menu");
}

bool StarRatingView::OnBackBtnClicked() {
    if (!_foodGuildView->ActiveSelf()) return true;
    FoodGuildViewCloseBtn_Clicked();
    return false;
}

Vec2 StarRatingView::getEffectTextMeshPosition() const {
    return _effectTextMesh->GetNode().Position();
}

}  // namespace velvaro
