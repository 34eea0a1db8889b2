// Takes a recycling view to a place, at once or by gliding.
#pragma once

#include "widgets/lists/CellPool.h"

namespace velvaro {

class ScrollGuideTool : public Object {
public:
    explicit ScrollGuideTool(CellPool& pool) : _pool(pool) {}

    // A speed of zero or less is a jump. A newer scroll, or Stop, ends a glide where it is.
    Task<Wait> ScrollToCellAsync(float target, float speed);
    // Brings a line of a grid to the start of the view, as far as the content allows.
    void GridScrollToCell(int groupIndex, float lineLength);
    void Stop() { _glide.Cancel(); }

private:
    CellPool& _pool;
    CancelSource _glide;
};

}  // namespace velvaro
