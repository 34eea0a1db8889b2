// A row of the shop: a type's name over a tile for each of its variants.
#pragma once

#include "screens/facility/FacilityDetailNormalCell.h"
#include "screens/facility/FacilityGroupFancyListView.h"

namespace velvaro {

class FacilityGroupFancyCell : public FacilityGroupFancyListView::Cell {
public:
    static void Describe(ComponentSchema& s);
    void UpdateContent(const FacilityTypeDataContainer& item) override;

private:
    Ref<Text> _typeText;
    // Further tiles are copies of the first.
    std::vector<Ref<FacilityDetailNormalCell>> _cells;
};

}  // namespace velvaro
