/*
 * Fills the shared list with the facilities of the chosen tab, one row for each type.
 * LastClickGroup and LastClickId live in FacilityInfo, so a return to the same group can jump back
 * to the type last clicked.
 */
#include "screens/facility/FacilityView.h"

#include "data/DataModal.h"
#include "engine/core/Strings.h"

namespace velvaro {
namespace {

// One row for each middle part of an id, in the order in which they first occur.
std::vector<FacilityTypeDataContainer> RowsOf(const std::vector<FacilityData*>& facilities) {
    std::vector<FacilityTypeDataContainer> rows;
    for (FacilityData* facility : facilities) {
        if (!facility->Show()) continue;
        // The id L_twotable1_001 yields twotable1, so an id needs at least one underscore.
        const std::string token(Split(facility->Id(), '_').at(1));
        const auto row = std::ranges::find(rows, token, &FacilityTypeDataContainer::Type);
        row == rows.end() ? rows.push_back({token, {facility}}) : row->Datas.push_back(facility);
    }
    return rows;
}

}  // namespace

VELVARO_COMPONENT(FacilityView);
void FacilityView::Describe(ComponentSchema& s) {
    s.Field("fancyListView", &FacilityView::_fancyListView);
}

void FacilityView::OnTabSelectionChanged(int clickedIndex) {
    // Tabs must stand in the order of the group values from Lobby on: index 2 is Lobby + 2.
    const auto group = static_cast<FacilityGroup>(static_cast<int>(FacilityGroup::Lobby) + clickedIndex);
    FacilityInfo& info = DataModal::Instance().FacilityInfo();
    _fancyListView->UpdateData(group, RowsOf(info.DataObjects().at(group)));
    if (group == info.LastClickGroup) {
        _fancyListView->JumpToType(info.LastClickId);
    } else {
        _fancyListView->JumpToStart();
        // The id belongs to the former group and must not outlive the change of LastClickGroup
        // below.
        info.LastClickId.clear();
    }
    info.LastClickGroup = group;
}

}  // namespace velvaro
