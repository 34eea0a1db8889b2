#include "widgets/lists/ScrollPageView.h"

namespace velvaro {

VELVARO_COMPONENT(ScrollPageView);

void ScrollPageView::Describe(ComponentSchema& s) {
    QMScrollRect::Describe(s);
    s.Field("PageSpeed", &ScrollPageView::_pageSpeed)
        .Field("FlipOffsetX", &ScrollPageView::_flipOffsetX)
        .Field("LoopMode", &ScrollPageView::_loopMode);
}

void ScrollPageView::SetCellCount(int count, int page) {
    SetCellPrefabs(_cellPrefabs);
    SetDataList(UniformEntries(count), _direction, {}, _loopMode);
    // The wheel has no end at which to snap, and would leave the view between two pages.
    View().SetScrollSensitivity(0);
    _curPage = page;
    Run(ScrollToCell(page));
}

void ScrollPageView::OnValueChange(float scrolled) {
    // The view reports a place that Place has handled already; that is not the end of a movement.
    if (scrolled == _changedPos) return;
    _isMoving = true;
    _flipDirectionX = scrolled < _changedPos ? 1 : -1;
    QMScrollRect::OnValueChange(scrolled);
}

void ScrollPageView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(_isMoving, false) || _cellList.empty()) return;
    const int pageTotal = Count(_scrollDataList);
    const float cellWidth = _scrollDataList[0].size.x;

    // Counted along the content, so that the page before the first is -1 and the glide crosses the seam.
    const float center = CenterOf(*_cellList.front()).x;
    int page = FloorToInt(center / cellWidth);
    if (center - Scrolled() + _flipDirectionX * _flipOffsetX < 0) ++page;
    if (!_loopMode) page = std::min(page, pageTotal - 1);
    _curPage = (page % pageTotal + pageTotal) % pageTotal;
    Run(ScrollToCell(page, _pageSpeed));
}

}  // namespace velvaro
