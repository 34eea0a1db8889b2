/*
 * Shows one wardrobe item and lets the player make, upgrade, wear or remove it. ShowDialog stores
 * the item and the caller's two callbacks, and Refresh derives the buttons, red points and
 * progress from the item's level and readiness. Wearing is left to dialogAction, while making and
 * upgrading both run through CraftOrUpgrade, which then has the caller's cell refreshed.
 */
#include "screens/wardrobe/ClothesInfoDialog.h"

#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/rewards/RewardAccessory.h"
#include "screens/wardrobe/ClothesLayer.h"
#include "screens/wardrobe/ClothesProgressBar.h"
#include "screens/wardrobe/ClothesView.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesInfoDialog);
void ClothesInfoDialog::Describe(ComponentSchema& s) {
    using Self = ClothesInfoDialog;
    s.Field("nameText", &Self::_nameText)
        .Field("skillText", &Self::_skillText)
        .Field("picImage", &Self::_picImage)
        .Field("otherCatImage", &Self::_otherCatImage)
        .Field("CraftRedPointImage", &Self::_craftRedPointImage)
        .Field("UpgradeRedPointImage", &Self::_upgradeRedPointImage)
        .Field("otherCatName", &Self::_otherCatName)
        .Field("upgradeButton", &Self::_upgradeButton)
        .Field("clothesButton", &Self::_clothesButton)
        .Field("progressBar", &Self::_progressBar)
        .Handler("OnClothesButtonClicked", &Self::OnClothesButtonClicked)
        .Handler("CraftOrUpgrade", &Self::CraftOrUpgrade)
        .Handler("CloseDialog", &Self::CloseDialog);
}

void ClothesInfoDialog::ShowDialog(const AccessoryBase& item, std::function<void()> dialogAction,
                                   std::function<void()> refreshCellCallback, bool selfEquip, int wearerSerial) {
    // Just the address is kept, so the item must outlive its use here. That is also how Refresh
    // sees the new level after an upgrade.
    _item = &item;
    _selfEquip = selfEquip;
    _dialogAction = std::move(dialogAction);
    _refreshCellCallback = std::move(refreshCellCallback);

    GetNode().SetActive(true);
    _nameText->SetText(item.Name);
    _picImage->SetSprite(GameItemLoader::LoadGameIconSprite(item.Id));
    _picImage->SetNativeSize();
    // The other wearer appears just when the item is on a cat and that cat is not the one being
    // dressed. A null cat hides both picture and name.
    ShowOtherWearer(wearerSerial >= 0 && !selfEquip ? DataModal::Instance().CatData().GetCat(wearerSerial) : nullptr);
    Refresh();
}

void ClothesInfoDialog::CloseDialog() {
    GetNode().SetActive(false);
}

void ClothesInfoDialog::ShowOtherWearer(const Cat* cat) {
    _otherCatImage->GetNode().SetActive(cat != nullptr);
    _otherCatName->GetNode().SetActive(cat != nullptr);
    if (!cat) return;
    _otherCatImage->SetSprite(
        GameItemLoader::LoadGameUISprite(fmt::format("{}_{}", cat->BodyType(), static_cast<int>(cat->BodyShape()))));
    _otherCatImage->SetNativeSize();
    _otherCatName->SetText(fmt::format("<color=#4766c8>{}</color>已穿戴", cat->Name()));
}

// Level 0 means not made yet. An unmade item that is ready shows the craft point and an enabled
// main button; one that is not ready has that button disabled. A made item at level 2 that is not
// ready can still be worn, but its upgrade button is visible and disabled.
void ClothesInfoDialog::Refresh() {
    const bool made = _item->Level > 0;
    const bool ready = ClothesData::IsUpgradeTip(*_item);
    _skillText->SetText(DataModal::Instance().SkillData().GetDescription(_item->Skill, "#001FFE", true));
    _progressBar->SetProgress(*_item);
    _craftRedPointImage->SetActive(!made && ready);
    _upgradeRedPointImage->SetActive(made && ready);
    _upgradeButton->GetNode().SetActive(made);
    _upgradeButton->SetInteractable(ready);
    _clothesButton->SetInteractable(made || ready);
    _clothesButton->GetNode().GetInChildren<Text>()->SetText(!made ? "製作" : _selfEquip ? "脫下" : "穿上");
}

void ClothesInfoDialog::OnClothesButtonClicked() {
    // The main button makes an unmade item and otherwise puts it on or takes it off. Either way
    // the panel is then hidden, whereas the upgrade button's handler leaves it open.
    _item->Level > 0 ? _dialogAction() : Run(CraftOrUpgrade());
    CloseDialog();
}

Task<> ClothesInfoDialog::CraftOrUpgrade() {
    ClothesData& clothes = DataModal::Instance().ClothesData();
    // On failure nothing is refreshed or presented, and AfterCombineClothesDialogClose stays set
    // for the next success.
    if (!clothes.TryLevelUpgrade(_item->Id)) co_return Log::Info("升級失敗，碎片不足");
    Refresh();
    _refreshCellCallback();
    // While the item can be upgraded again, its red point still holds. The tab bar and the other
    // listeners need to hear of it just when this item stops being ready.
    if (!ClothesData::IsUpgradeTip(*_item)) {
        GetNode().GetInParent<ClothesLayer>()->GetNode().GetInChildren<ClothesView>(true)->RefreshTabBarRedDot();
        clothes.RedDotNotify();
    }
    co_await RewardAccessory::Show(*_item, RewardTitle::SUCCESS);
    // The member is emptied before the call, so it runs once and the callback may set a new one.
    if (AfterCombineClothesDialogClose) std::exchange(AfterCombineClothesDialogClose, nullptr)();
}

}  // namespace velvaro
