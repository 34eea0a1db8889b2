/*
 * Runs the wardrobe's cat picker: its tutorial, its way to the gacha screen and the sale of places
 * for more cats. _extraSlots says how many cells follow the cats, and tapping one leads through
 * ExtraAction to the price dialog and on to BuyCatSlot. When the cats or the places change, the
 * list is rebuilt through UI::Employee.
 */
#include "screens/wardrobe/ClothesEmployeeLayer.h"

#include "data/DataModal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/EmployeeListView.h"
#include "screens/main/MainGameUI.h"
#include "screens/rewards/RewardCat.h"
#include "screens/wardrobe/ClothesLayer.h"
#include "widgets/dialogs/DialogManager.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesEmployeeLayer);
void ClothesEmployeeLayer::Describe(ComponentSchema& s) {
    using Self = ClothesEmployeeLayer;
    EmployeeLayer::Describe(s);
    s.Field("dialog", &Self::_dialog)
        .Field("costText", &Self::_costText)
        .Field("gachaButton", &Self::_gachaButton)
        .Field("ExtraSlots", &Self::_extraSlots)
        .Handler("BuyCatSlot", &Self::BuyCatSlot)
        .Handler("CloseDialog", &Self::CloseDialog)
        .Handler("OnGachaButtonClicked", &Self::OnGachaButtonClicked);
}

void ClothesEmployeeLayer::OnCreate() {
    _gachaButton->SetActive(ClothesLayer::OffersGacha());
    // Without its script the screen works as after the tutorial.
    BriselSystem* script =
        ClothesLayer::IsFirstTime() ? Tutorial::Start(*this, "ClothesTeach0", Tutorial::NextButton::Hidden) : nullptr;
    IsTutorial = script != nullptr;
    if (script) {
        script->buttonCallback = Tutorial::Hook(this, &ClothesEmployeeLayer::OnScriptButton);
        script->callback = [](const std::string& tag, const ResumeScript&) {
            if (tag == "End") Tutorial::End();
        };
    } else if (!DataModal::Instance().ClothesData().CanExpansionCatField()) {
        _extraSlots = 0;
    }
}

// A divination on a screen above may have changed a cat, and with it their order.
void ClothesEmployeeLayer::OnLayerTweenOpenBegin() {
    // The first opening just sets the flag; the comparison below is for returning to the screen.
    if (!std::exchange(_wasShown, true)) return;
    EmployeeListView& list = *GetNode().GetInChildren<EmployeeListView>(true);
    // The same cats in the same order need just a redraw of their cells. Otherwise the whole list
    // is set up anew.
    list.Cats() == DataModal::Instance().CatData().Cats() ? list.RefreshCells()
                                                          : GetNode().Require<UI::Employee>().SetData();
}

void ClothesEmployeeLayer::OnBackBtnClicked() {
    // Once the tutorial step is done the flag is cleared, and this happens before the base class
    // handles the button.
    if (!ClothesLayer::IsFirstTime()) IsTutorial = false;
    EmployeeLayer::OnBackBtnClicked();
}

void ClothesEmployeeLayer::OnGachaButtonClicked() {
    MainGameUI::Instance()->OnGachaButtonClicked();
}

void ClothesEmployeeLayer::ExtraAction(int /*extraIndex*/) {
    _dialog->SetActive(true);
    // The price is read at each opening, so it is current after an earlier purchase.
    _costText->SetText(std::to_string(DataModal::Instance().ClothesData().GetExpansionCost()));
}

void ClothesEmployeeLayer::CloseDialog() {
    _dialog->SetActive(false);
}

Task<> ClothesEmployeeLayer::BuyCatSlot() {
    DataModal& data = DataModal::Instance();
    // Read before the expansion, so that the player pays the price of this place even if the
    // expansion changes the next one.
    const int cost = data.ClothesData().GetExpansionCost();
    if (!data.ClothesData().TryExpansionCatField()) co_return DialogManager::Alert("喵幣不足！");
    data.ProfileData().AddMoney(-cost, "解鎖貓咪欄位");
    CloseDialog();
    co_await RewardCat::Show(data.CatData().GetNewCat("Cat"), GifBoxColor::Blue);

    // The last purchasable place takes both extra cells away at once.
    if (!data.ClothesData().CanExpansionCatField()) {
        _extraSlots = 0;
        DialogManager::Alert("擴充欄位達上限");
    }
    // Comes last, so that the rebuilt list finds the new cat and the final _extraSlots.
    GetNode().Require<UI::Employee>().SetData();
}

Task<> ClothesEmployeeLayer::OnScriptButton(std::string tag, GiveButton give) {
    const bool first = tag == "TapFirstCell";
    // Other tags get no button from this screen.
    if (!first && tag != "BoxLastCell") co_return;
    EmployeeListView& list = *GetNode().GetInChildren<EmployeeListView>(true);
    co_await list.ScrollToCell(first ? 0 : -1);
    // A picker that was opened without its extra cells ends with the last cat.
    const int cats = Count(list.Cats());
    // Extra cells follow the cats, so with 5 cats index 5 is the first extra cell. If there is no
    // such cell, index 4, the last cat, is used.
    const int index = first ? 0 : list.CellAt(cats) ? cats : cats - 1;
    give(*list.CellAt(index)->GetNode().GetInChildren<Button>());
}

}  // namespace velvaro
