// Gives the jobs screen one tab for each job.
#pragma once

#include "data/tables/JobTables.h"
#include "engine/scene/Component.h"

namespace velvaro {

class JobEmployeeLayerTabView;
class TabBar;

class JobEmployee : public Component {
public:
    static void Describe(ComponentSchema& s);

    void SetEmployeeJobTypes(const std::vector<Job>& jobs);

private:
    void OnCreate() override;

    Ref<TabBar> _tabBar;
    Ref<JobEmployeeLayerTabView> _tabView;
};

}  // namespace velvaro
