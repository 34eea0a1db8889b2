// A sideways carousel of equal pages, which glides to a whole page when a drag ends.
#pragma once

#include "widgets/lists/QMScrollRect.h"

namespace velvaro {

class ScrollPageView : public QMScrollRect, public DragHandler {
public:
    static void Describe(ComponentSchema& s);

    // Builds the pages and shows one of them.
    void SetCellCount(int count, int page);
    void Sample() { SetCellCount(10, 4); }
    int CurPage() const { return _curPage; }

    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnValueChange(float scrolled) override;

    float _pageSpeed = 1000;
    int _curPage = 0;

private:
    // How far the choice of page leans towards the direction of the drag.
    float _flipOffsetX = 0;
    bool _loopMode = false;

    bool _isMoving = false;
    float _flipDirectionX = 1;
};

}  // namespace velvaro
