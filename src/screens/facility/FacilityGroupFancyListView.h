// The shop's list: one row for each type of furniture in a group.
#pragma once

#include "engine/ui/RecyclingScrollView.h"
#include "screens/facility/FacilityInfoDialog.h"

namespace velvaro {

struct FacilityTypeDataContainer {
    // The middle part of its variants' ids.
    std::string Type;
    std::vector<FacilityData*> Datas;
};

struct FacilityGroupContext {
    int SelectedIndex = -1;
};

class FacilityGroupFancyListView : public RecyclingScrollView<FacilityTypeDataContainer, FacilityGroupContext> {
public:
    using MissionCallback = FacilityInfoDialog::MissionCallback;

    static void Describe(ComponentSchema& s);

    void UpdateData(FacilityGroup group, std::vector<FacilityTypeDataContainer> containers);
    void UpdateSelection(int index);
    void JumpToStart();
    void JumpToType(std::string_view facilityId);
    Task<> ScrollToType(std::string facilityId, float duration);
    // Leads the player to a facility, as soon as the list shows. Taps are swallowed meanwhile.
    void ScrollToFacilityItem(std::string facilityId, bool popupDialog, bool scrollAni,
                              MissionCallback missionCallback = {});

    void ShowFacilityInfoDialog(FacilityData& data, MissionCallback missionCallback = {});
    FacilityInfoDialog& Dialog() const { return *_dialog; }

private:
    std::optional<int> FindRow(std::string_view facilityId) const;
    // Logs an error when there is none.
    std::optional<int> SelectRow(std::string_view facilityId);
    Task<> Guide(std::string facilityId, bool popupDialog, bool scrollAni, MissionCallback missionCallback);

    Ref<Node> _fullScreenBlock;
    Ref<FacilityInfoDialog> _dialog;
    FacilityGroup _group = FacilityGroup::None;
};

}  // namespace velvaro
