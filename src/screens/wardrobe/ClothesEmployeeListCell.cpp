/*
 * Switches one cell between a cat and an extra place by toggling the same few nodes. ShowCat and
 * ShowExtra each call the base class first and then set their own parts.
 */
#include "screens/wardrobe/ClothesEmployeeListCell.h"

#include "data/DataModal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesEmployeeListCell);
void ClothesEmployeeListCell::Describe(ComponentSchema& s) {
    EmployeeListCell::Describe(s);
    s.Field("cellButton", &ClothesEmployeeListCell::_cellButton)
        .Field("bodyName", &ClothesEmployeeListCell::_bodyName)
        .Field("unlockButton", &ClothesEmployeeListCell::_unlockButton)
        .Field("RoleContourImage", &ClothesEmployeeListCell::_roleContourImage);
}

void ClothesEmployeeListCell::ShowCat(Cat& cat) {
    EmployeeListCell::ShowCat(cat);
    // Undoes what ShowExtra sets, so a cell that showed an extra place can show a cat.
    _cellButton->SetInteractable(true);
    _unlockButton->SetActive(false);
    _roleContourImage->SetActive(false);
    const AccessoryBreed* coat = DataModal::Instance().CatData().GetCatBody(cat.BodyType());
    // A body type without an entry hides the name, so no earlier text is left standing.
    _bodyName->GetNode().SetActive(coat != nullptr);
    if (coat) _bodyName->SetText(coat->Name);
}

void ClothesEmployeeListCell::ShowExtra(int extraIndex) {
    EmployeeListCell::ShowExtra(extraIndex);
    _cellButton->SetInteractable(false);
    _roleContourImage->SetActive(true);
    _bodyName->GetNode().SetActive(false);
    // With two extra places, index 0 gets the unlock button and index 1 the lock.
    _unlockButton->SetActive(extraIndex == 0);
    LockIcon().SetActive(extraIndex > 0);
}

}  // namespace velvaro
