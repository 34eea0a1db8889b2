/*
 * Turns the state of one variant into the look of a tile. SetParam picks one of four states and
 * passes its text, outline and sprite to ShowState, and it keeps the variant for a later tap. The
 * tap goes up to the list, which owns the dialog.
 */
#include "screens/facility/FacilityDetailNormalCell.h"

#include "data/common/GameItemLoader.h"
#include "screens/facility/FacilityGroupFancyListView.h"

namespace velvaro {

VELVARO_COMPONENT(FacilityDetailNormalCell);
void FacilityDetailNormalCell::Describe(ComponentSchema& s) {
    s.Field("picImage", &FacilityDetailNormalCell::_picImage)
        .Field("fakeButton", &FacilityDetailNormalCell::_fakeButton)
        .Field("stateText", &FacilityDetailNormalCell::_stateText)
        .Field("coinIcon", &FacilityDetailNormalCell::_coinIcon)
        .Field("lockIcon", &FacilityDetailNormalCell::_lockIcon)
        .Field("buyButtonSprite", &FacilityDetailNormalCell::_buyButtonSprite)
        .Field("changeButtonSprite", &FacilityDetailNormalCell::_changeButtonSprite)
        .Field("usingButtonSprite", &FacilityDetailNormalCell::_usingButtonSprite)
        .Field("lockTextOutlineColor", &FacilityDetailNormalCell::_lockTextOutlineColor)
        .Field("buyTextOutlineColor", &FacilityDetailNormalCell::_buyTextOutlineColor)
        .Field("changeTextOutlineColor", &FacilityDetailNormalCell::_changeTextOutlineColor)
        .Field("usingTextOutlineColor", &FacilityDetailNormalCell::_usingTextOutlineColor)
        .Handler("OnFacilityFrameClicked", &FacilityDetailNormalCell::OnFacilityFrameClicked);
}

void FacilityDetailNormalCell::SetParam(FacilityData& data) {
    // Only the address is kept, so the data has to outlive the tile or be replaced by another
    // SetParam before a tap.
    _facilityData = &data;
    GetNode().SetName(data.Id());
    _picImage->SetSprite(GameItemLoader::LoadGameIconSprite(data.Id()));
    _lockIcon->SetActive(data.Locked());
    _coinIcon->SetActive(!data.Locked() && !data.Owned());
    // The order matters: a locked variant shows as locked whatever else holds, and being in use
    // counts only for an owned one. A variant that is neither locked nor owned and costs 500 shows
    // "500" beside the coin.
    if (data.Locked()) {
        ShowState("未解鎖", _lockTextOutlineColor, nullptr);
    } else if (data.Owned() && data.Used()) {
        ShowState("使用中", _usingTextOutlineColor, _usingButtonSprite);
    } else if (data.Owned()) {
        ShowState("更換", _changeTextOutlineColor, _changeButtonSprite);
    } else {
        ShowState(std::to_string(data.Price()), _buyTextOutlineColor, _buyButtonSprite);
    }
}

void FacilityDetailNormalCell::ShowState(std::string text, Color outline, const Sprite* look) {
    _stateText->SetText(std::move(text));
    _stateText->SetOutlineColor(outline);
    // Set even when look is null, so a tile that is reused for a locked variant drops the sprite
    // of its previous state.
    _fakeButton->SetOverrideSprite(look);
}

void FacilityDetailNormalCell::OnFacilityFrameClicked() {
    GetNode().GetInParent<FacilityGroupFancyListView>()->ShowFacilityInfoDialog(*_facilityData);
}

}  // namespace velvaro
