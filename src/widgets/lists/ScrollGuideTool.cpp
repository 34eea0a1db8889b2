/*
 * Moves the view by placing it anew each frame until less than a step remains. Renewing _glide
 * first ends the glide before it, so that two never pull at one view.
 */
#include "widgets/lists/ScrollGuideTool.h"

#include "engine/core/Clock.h"

namespace velvaro {

Task<Wait> ScrollGuideTool::ScrollToCellAsync(float target, float speed) {
    const CancelToken token = _glide.Renew();
    for (float place = _pool.Scrolled(); speed > 0;) {
        if (co_await NextFrame(token) == Wait::Cancelled) co_return Wait::Cancelled;
        const float step = Clock::DeltaTime() * speed;
        // With 30 left and a step of 50 the loop ends, and the last Place lands exactly on the
        // target.
        if (std::abs(target - place) <= step) break;
        place += std::copysign(step, target - place);
        _pool.Place(place);
    }
    _pool.Place(target);
    co_return Wait::Done;
}

void ScrollGuideTool::GridScrollToCell(int groupIndex, float lineLength) {
    _pool.Place(std::clamp(groupIndex * lineLength, 0.f, _pool.ScrollRange()));
}

}  // namespace velvaro
