/*
 * Closes the cat picker and brings the money display back, unless a tutorial is running.
 */
#include "screens/common/EmployeeLayer.h"

#include "screens/main/MainGameOverlayUI.h"

namespace velvaro {

VELVARO_COMPONENT(EmployeeLayer);

void EmployeeLayer::OnBackBtnClicked() {
    if (IsTutorial) return;
    BackKeyLayer::OnKeyBackPressed();
    MainGameOverlayUI::ShowMoney(true);
}

}  // namespace velvaro
