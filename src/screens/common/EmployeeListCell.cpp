/*
 * Draws one cell of the cat picker, either as a cat with its job or as a blank extra cell, and
 * passes clicks to the picker above it. Both ways go through ShowParts, which sets the visibility
 * of every part, so nothing remains from what a reused cell showed before.
 */
#include "screens/common/EmployeeListCell.h"

#include "cafe/avatar/UIRole.h"
#include "data/DataModal.h"
#include "screens/common/Employee.h"

namespace velvaro {

VELVARO_COMPONENT(EmployeeListCell);
void EmployeeListCell::Describe(ComponentSchema& s) {
    ScrollRectCell::Describe(s);
    s.Field("jobTag", &EmployeeListCell::_jobTag)
        .Field("jobName", &EmployeeListCell::_jobName)
        .Field("catName", &EmployeeListCell::_catName)
        .Field("role", &EmployeeListCell::_role)
        .Field("lockIcon", &EmployeeListCell::_lockIcon)
        .Handler("OnClicked", &EmployeeListCell::OnClicked);
}

void EmployeeListCell::ShowCat(Cat& cat) {
    GetNode().SetName(fmt::format("Cat{}", cat.Serial()));
    const auto& jobs = DataModal::Instance().JobData().CatToJob();
    const auto job = jobs.find(cat.Serial());
    ShowParts(true, job != jobs.end());
    // A cat without a job has no entry here, and its job tag and name stay hidden.
    if (job != jobs.end()) _jobName->SetText(job->second->Name);
    _catName->SetText(cat.Name());
    _role->ChangeCatSpine(cat);
}

void EmployeeListCell::ShowExtra(int extraIndex) {
    GetNode().SetName(fmt::format("Extra{}", extraIndex));
    ShowParts(false, false);
}

void EmployeeListCell::ShowParts(bool cat, bool job) {
    _jobTag->SetActive(job);
    _jobName->GetNode().SetActive(job);
    _catName->GetNode().SetActive(cat);
    _role->GetNode().SetActive(cat);
    // Hidden in both cases, so a subclass that wants the lock must show it after this has run.
    _lockIcon->SetActive(false);
}

void EmployeeListCell::OnClicked() {
    GetNode().GetInParent<UI::Employee>()->CellBtn_Clicked(GetNode());
}

}  // namespace velvaro
