/*
 * Records which entry a cell shows; column, row and index are set in one call so that they stay in
 * step.
 */
#include "widgets/lists/ScrollRectCell.h"

namespace velvaro {

VELVARO_COMPONENT(ScrollRectCell);

void ScrollRectCell::Describe(ComponentSchema& s) {
    s.Field("cellType", &ScrollRectCell::_cellType);
}

void ScrollRectCell::UpdatePos(int x, int y, int index) {
    _x = x;
    _y = y;
    _index = index;
}

}  // namespace velvaro
