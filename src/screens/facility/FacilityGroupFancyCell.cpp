/*
 * Fills a row with a type's variants, adding tiles when there are too few and hiding those left
 * over. The type has to have at least one variant.
 */
#include "screens/facility/FacilityGroupFancyCell.h"

#include "engine/scene/Template.h"

namespace velvaro {

VELVARO_COMPONENT(FacilityGroupFancyCell);
void FacilityGroupFancyCell::Describe(ComponentSchema& s) {
    s.Field("typeText", &FacilityGroupFancyCell::_typeText).Field("cells", &FacilityGroupFancyCell::_cells);
}

void FacilityGroupFancyCell::UpdateContent(const FacilityTypeDataContainer& item) {
    _typeText->SetText(item.Datas.front()->Type());
    const FacilityDetailNormalCell& first = *_cells.front();
    while (_cells.size() < item.Datas.size()) _cells.emplace_back(&Clone(first, *first.GetNode().Parent()));
    // A row with five tiles that gets three variants hides the last two and keeps them for later.
    for (size_t i = 0; i < _cells.size(); ++i) {
        _cells[i]->GetNode().SetActive(i < item.Datas.size());
        if (i < item.Datas.size()) _cells[i]->SetParam(*item.Datas[i]);
    }
}

}  // namespace velvaro
