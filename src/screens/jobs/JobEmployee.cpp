/*
 * Builds the tabs of the jobs screen from the job table when the component is created. The tab bar
 * gets the names and the page gets the types.
 */
#include "screens/jobs/JobEmployee.h"

#include "data/DataModal.h"
#include "screens/jobs/JobEmployeeLayerTabView.h"
#include "widgets/tabs/TabBar.h"

namespace velvaro {

VELVARO_COMPONENT(JobEmployee);
void JobEmployee::Describe(ComponentSchema& s) {
    s.Field("tabBar", &JobEmployee::_tabBar).Field("tabView", &JobEmployee::_tabView);
}

void JobEmployee::OnCreate() {
    SetEmployeeJobTypes(DataModal::Instance().JobData().GetAllJobs());
}

void JobEmployee::SetEmployeeJobTypes(const std::vector<Job>& jobs) {
    // Both lists are filled in one pass, so the same index means the same job in each.
    std::vector<std::string> names;
    std::vector<JobType> types;
    for (const Job& job : jobs) {
        names.push_back(job.Name);
        types.push_back(job.Type);
    }
    _tabBar->AddTabItem(names, _tabView->GetNode());
    _tabView->SetTabViewData(std::move(types));
}

}  // namespace velvaro
