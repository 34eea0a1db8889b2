/*
 * Carries the state of cooking and pick-up to what is seen on a piece. Play and Idle both go
 * through Show, which changes the animation and turns the progress display on or off, and
 * OnCookProgress fills that display in between. A pick-up counter needs Init before SetHintActive
 * or OnHintClick, since those use the button and the action it stores.
 */
#include "cafe/facilities/KitchenPieces.h"

#include "cafe/kitchen/PickPlate.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "widgets/progress/ProgressRect.h"

namespace velvaro {

VELVARO_COMPONENT(FacilitySpineItem);
void FacilitySpineItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("PlayAniName", &FacilitySpineItem::_playAniName)
        .Field("IdleAniName", &FacilitySpineItem::_idleAniName)
        .Field("ItemSkeletonAnimation", &FacilitySpineItem::_itemSkeletonAnimation);
}

// A station without a progress display still changes its animation.
void FacilitySpineItem::Show(const std::string& animation, bool progress) {
    _itemSkeletonAnimation->SetAnimation(animation, true);
    if (_progressRect) _progressRect->GetNode().SetActive(progress);
}

// The display may have no text to hold the count, and then just the progress is played.
void FacilitySpineItem::OnCookProgress(float progress, int unfinishedCount) {
    if (!_progressRect) return;
    _progressRect->Play(progress);
    if (WorldText* count = _progressRect->Content()) count->SetText(std::to_string(unfinishedCount));
}

VELVARO_COMPONENT(KitchenIslandItem);
void KitchenIslandItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("CookSpineItems", &KitchenIslandItem::CookSpineItems)
        .Field("FoodSpriteRenderers", &KitchenIslandItem::FoodSpriteRenderers);
}

VELVARO_COMPONENT(KitchenPickItem);
void KitchenPickItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("PickPlates", &KitchenPickItem::PickPlates)
        .Field("SkipButtonPoint", &KitchenPickItem::SkipButtonPoint)
        .Field("TakeFoodPoint", &KitchenPickItem::TakeFoodPoint)
        .Field("PlateType", &KitchenPickItem::PlateType);
}

// The type given here replaces whatever the PlateType field held before.
void KitchenPickItem::Init(PickType type, std::function<bool()> hintClickAction, Node& hintButton) {
    PlateType = type;
    _hintClickAction = std::move(hintClickAction);
    _hintUIButton = &hintButton;
}

// The plates are lent, in the order of PickPlates: the pointers lead to the components themselves
// and are good only while those live.
std::vector<IPlate*> KitchenPickItem::Plates() const {
    std::vector<IPlate*> plates;
    for (const auto& plate : PickPlates) plates.push_back(&*plate);
    return plates;
}

}  // namespace velvaro
