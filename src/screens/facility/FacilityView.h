// The page that all four tabs of the shop share.
#pragma once

#include "screens/facility/FacilityGroupFancyListView.h"
#include "widgets/tabs/TabView.h"

namespace velvaro {

class FacilityView : public TabView {
public:
    static void Describe(ComponentSchema& s);
    void OnTabSelectionChanged(int clickedIndex) override;

private:
    Ref<FacilityGroupFancyListView> _fancyListView;
};

}  // namespace velvaro
