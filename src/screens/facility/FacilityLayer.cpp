/*
 * Opens the shop on the tab of a requested area and decides what a back press does. The press goes
 * first to the list's dialog, and goes on to the base layer if there was nothing to close and the
 * tutorial doesn't hold the shop open. OnNextNewbieStep lifts that hold before it leaves by the
 * same path.
 */
#include "screens/facility/FacilityLayer.h"

#include "cafe/CameraManager.h"
#include "data/DataModal.h"
#include "screens/facility/FacilityGroupFancyListView.h"
#include "screens/main/MainGameUI.h"

namespace velvaro {
namespace {

constexpr std::array kAreaOfTab{FocusLocation::IndoorArea, FocusLocation::Kitchen, FocusLocation::OutsideArea,
                                FocusLocation::OutdoorArea};
// Must equal NewbieManager::Report::Cleaning, because the hook takes a bare number.
constexpr int kCleanReport = 2;

}  // namespace

VELVARO_COMPONENT(FacilityLayer);
void FacilityLayer::Describe(ComponentSchema& s) {
    BackKeyLayer::Describe(s);
    s.Field("tab", &FacilityLayer::_tab)
        .Field("newbieBlock", &FacilityLayer::_newbieBlock)
        .Handler("OnBackBtnClicked", &FacilityLayer::OnBackBtnClicked)
        .Handler("OnNextNewbieStep", &FacilityLayer::OnNextNewbieStep);
}

void FacilityLayer::OnStart() {
    BackKeyLayer::OnStart();
    _blockClose = DataModal::Instance().ProfileData().Newbie();
    _newbieBlock->SetActive(_blockClose);
}

void FacilityLayer::SetFacilityLayerTab(FocusLocation focusLocation) {
    // The place in kAreaOfTab is the tab's index, so Kitchen gives 1. A location that isn't listed
    // leaves the default as it was.
    const auto tab = std::ranges::find(kAreaOfTab, focusLocation);
    if (tab != kAreaOfTab.end()) _tab->SetDefaultIndex(static_cast<int>(tab - kAreaOfTab.begin()));
}

FacilityGroupFancyListView& FacilityLayer::List() const {
    return *GetNode().GetInChildren<FacilityGroupFancyListView>(true);
}

void FacilityLayer::OnBackBtnClicked() {
    if (!List().Dialog().OnBackBtnClicked() && !_blockClose) BackKeyLayer::OnKeyBackPressed();
}

void FacilityLayer::OnNextNewbieStep() {
    _blockClose = false;
    // The tutorial's hook is still set from the tap that opened the shop.
    if (const auto report = MainGameUI::Instance()->NewbieProgressAction) report(kCleanReport);
    OnBackBtnClicked();
}

}  // namespace velvaro
