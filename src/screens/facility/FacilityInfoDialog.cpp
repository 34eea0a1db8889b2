/*
 * Shows one variant in detail and carries out its single action, buying it or putting it to use.
 * ShowDialog stores the variant, its group and the mission's callback, and OnActionClicked later
 * works from these. A purchase takes the money, records the ownership, unlocks what depends on it
 * and then goes on into Change, the same path an owned variant takes directly. Change ends by
 * closing the shop.
 */
#include "screens/facility/FacilityInfoDialog.h"

#include "cafe/CameraManager.h"
#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "widgets/dialogs/DialogManager.h"
#include "widgets/stack/PushLayer.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {
namespace {

constexpr std::string_view kNumberColor = "#001FFE";

std::string DescriptionOf(const FacilityData& data) {
    // A score of 12 gives "+12" in the number colour; a variant with a skill gets a second line.
    std::string text = fmt::format("設施評分 <color={}>+{}</color>", kNumberColor, data.Evaluate());
    if (data.Skill())
        text += "\n" + DataModal::Instance().SkillData().GetDescription(*data.Skill(), kNumberColor, false);
    return text;
}

// Groups without an area of their own give nothing, and the camera then stays where it is.
std::optional<FocusLocation> AreaToShow(FacilityGroup group) {
    switch (group) {
        case FacilityGroup::Lobby: return FocusLocation::IndoorArea;
        case FacilityGroup::Kitchen: return FocusLocation::Kitchen;
        case FacilityGroup::Outside: return FocusLocation::OutsideArea;
        default: return std::nullopt;
    }
}

}  // namespace

VELVARO_COMPONENT(FacilityInfoDialog);
void FacilityInfoDialog::Describe(ComponentSchema& s) {
    s.Field("picDialogImage", &FacilityInfoDialog::_picDialogImage)
        .Field("nameDialogText", &FacilityInfoDialog::_nameDialogText)
        .Field("describeDialogText", &FacilityInfoDialog::_describeDialogText)
        .Field("lockStatus", &FacilityInfoDialog::_lockStatus)
        .Field("changeSprite", &FacilityInfoDialog::_changeSprite)
        .Field("usingSprite", &FacilityInfoDialog::_usingSprite)
        .Field("button", &FacilityInfoDialog::_button)
        .Field("moneyIcon", &FacilityInfoDialog::_moneyIcon)
        .Handler("OnActionClicked", &FacilityInfoDialog::OnActionClicked)
        .Handler("OnCloseClicked", &FacilityInfoDialog::OnCloseClicked);
}

void FacilityInfoDialog::ShowDialog(FacilityData& data, FacilityGroup group, MissionCallback missionCallback) {
    _data = &data;
    _group = group;
    // Replaces the callback of the previous showing, so a dialog opened without a mission does not
    // report to an old one.
    _missionCallback = std::move(missionCallback);
    FacilityInfo& info = DataModal::Instance().FacilityInfo();
    info.LastClickId = data.Id();

    GetNode().SetActive(true);
    _nameDialogText->SetText(data.Name());
    _describeDialogText->SetText(DescriptionOf(data));
    _picDialogImage->SetSprite(GameItemLoader::LoadGameIconSprite(data.Id()));
    _picDialogImage->SetNativeSize();
    _lockStatus->SetActive(data.Locked());
    // A locked variant has no button, so no action can be started from it.
    _button->GetNode().SetActive(!data.Locked());
    _moneyIcon->SetActive(IsForSale());
    // Use is tested before ownership, as a variant in use would otherwise be offered for a change
    // to itself.
    if (data.Used()) {
        ShowAction("使用中", _usingSprite);
    } else if (data.Owned()) {
        ShowAction("更換", _changeSprite);
    } else if (data.Locked()) {
        _lockStatus->GetInChildren<Text>()->SetText("解鎖條件:\n" + info.Find(data.Preconditions())->Name());
    } else {
        ShowAction(std::to_string(data.Price()), nullptr);
    }
}

void FacilityInfoDialog::ShowAction(std::string text, const Sprite* look) {
    _button->GetNode().GetInChildren<Text>()->SetText(std::move(text));
    _button->TargetImage()->SetOverrideSprite(look);
}

bool FacilityInfoDialog::OnBackBtnClicked() {
    // Read before closing, which would change it; the result tells the caller whether the press
    // closed anything.
    const bool wasShown = GetNode().ActiveSelf();
    OnCloseClicked();
    return wasShown;
}

// The button stays visible for a variant in use, but a tap on it matches neither branch and does
// nothing.
void FacilityInfoDialog::OnActionClicked() {
    if (IsForSale()) {
        Buy();
    } else if (_data->Owned() && !_data->Used()) {
        Change();
    }
}

void FacilityInfoDialog::Buy() {
    DataModal& data = DataModal::Instance();
    // With a price of 500 and a balance of 300 the player gets the alert, the mission hears false,
    // and nothing is taken or bought.
    const bool affordable = data.ProfileData().CheckMoneyEnough(_data->Price());
    if (!affordable) DialogManager::Alert("喵幣不足！");
    // The mission hears the outcome in both cases, before any money moves and before Change closes
    // the shop.
    if (_missionCallback) _missionCallback(affordable);
    if (!affordable) return;

    // A purchase is booked as a negative amount, so a price of 500 adds -500.
    data.ProfileData().AddMoney(-_data->Price(),
                                fmt::format("購買傢俱_{}/{}/{}", _data->Type(), _data->Name(), _data->Level()));
    data.FacilityInfo().BuyFacility(*_data);
    data.FacilityInfo().FindAndUnlockAllFacilityLocked(*_data);
    // The new piece is put to use at once, without a second tap.
    Change();
}

// The shop goes at once, so that the player sees the new piece arrive.
void FacilityInfoDialog::Change() {
    DataModal::Instance().FacilityInfo().DidChangeSkin(*_data);
    if (const auto area = AreaToShow(_group)) CameraManager::Instance()->MoveToLocation(*area, false);
    // Has to be set before the pop, which would otherwise play the layer's closing animation.
    GetNode().GetInParent<PushLayer>()->SetIsAnimation(false);
    PushScene::PopLayer(-1);
}

}  // namespace velvaro
