/*
 * Shows one job position as locked, vacant or filled, and sends a tap to the page that holds it.
 * SetCatData and SetUnlockCost choose the state through Show and then fill in the parts that it
 * made visible. The state isn't stored: a tap reads it back from the nodes.
 */
#include "screens/jobs/JobEmployeeCatButton.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/jobs/JobEmployeeLayerTabView.h"

namespace velvaro {

VELVARO_COMPONENT(JobEmployeeCatButton);
void JobEmployeeCatButton::Describe(ComponentSchema& s) {
    using Self = JobEmployeeCatButton;
    s.Field("lockIcon", &Self::_lockIcon)
        .Field("role", &Self::_role)
        .Field("changeBtnIcon", &Self::_changeBtnIcon)
        .Field("unlockBtnIcon", &Self::_unlockBtnIcon)
        .Field("btn", &Self::_btn)
        .Field("unlockCostIcon", &Self::_unlockCostIcon)
        .Field("unlockCost", &Self::_unlockCost)
        .Field("unlockScore", &Self::_unlockScore)
        .Field("catName", &Self::_catName)
        .Handler("Btn_Clicked", &Self::Btn_Clicked);
}

void JobEmployeeCatButton::SetCatData(int catSerial) {
    // catSerial must belong to a known cat, as the result is dereferenced unchecked.
    Cat& cat = *DataModal::Instance().CatData().GetCat(catSerial);
    Show(State::Filled);
    _role->ChangeCatSpine(cat);
    _catName->SetText(cat.Name());
}

void JobEmployeeCatButton::SetUnlockCost(int cost, int score) {
    Show(State::Vacant);
    // A cost of 300 with a score of 5 reads "300 招聘" and "+5服務評分", the numbers in blue.
    _unlockCost->SetText(fmt::format("<color=#1837FE>{}</color> 招聘", cost));
    _unlockScore->SetText(fmt::format("<color=#1837FE>+{}</color>服務評分", score));
}

// Locked matches neither group below, so both are hidden and the button is dead.
void JobEmployeeCatButton::Show(State state) {
    _lockIcon->SetActive(state == State::Locked);
    _btn->SetInteractable(state != State::Locked);
    for (Node* part : {&_role->GetNode(), _changeBtnIcon.Get(), &_catName->GetNode()}) {
        part->SetActive(state == State::Filled);
    }
    for (Node* part :
         {_unlockBtnIcon.Get(), _unlockCostIcon.Get(), &_unlockCost->GetNode(), &_unlockScore->GetNode()}) {
        part->SetActive(state == State::Vacant);
    }
}

void JobEmployeeCatButton::Btn_Clicked() {
    auto& page = *GetNode().GetInParent<JobEmployeeLayerTabView>();
    // The role is active in the Filled state alone, so its flag tells an occupied position from a
    // vacant one.
    _role->GetNode().ActiveSelf() ? page.ChangeJobCat(Index) : page.ShowUnlockPositionDialog(Index);
}

}  // namespace velvaro
