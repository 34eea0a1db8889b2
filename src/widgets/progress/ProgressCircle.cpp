/*
 * Widens a gap in a sprite frame by frame as time passes, then lets Stop put the gap back and
 * remove the node. A time of zero goes straight to Stop.
 */
#include "widgets/progress/ProgressCircle.h"

#include "engine/core/Clock.h"

namespace velvaro {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

VELVARO_COMPONENT(ProgressCircle);
void ProgressCircle::Describe(ComponentSchema& s) {
    s.Field("SpriteRenderer", &ProgressCircle::_spriteRenderer)
        .Field("angle", &ProgressCircle::_angle)
        .Field("arc1", &ProgressCircle::_arc1)
        .Field("arc2", &ProgressCircle::_arc2)
        .Field("Content", &ProgressCircle::_content);
}

void ProgressCircle::Show(float arc1) {
    if (!_spriteRenderer) _spriteRenderer = &GetNode().Require<SpriteRenderer>();
    // The visible sector is what both arcs leave of the turn, and never less than nothing.
    _spriteRenderer->SetVisibleSector(_angle + _arc2, std::max(0.f, kFullTurn - arc1 - _arc2));
}

Task<> ProgressCircle::PlayAsync(float time) {
    for (float elapsed = 0; elapsed < time;) {
        // After 2 of 8 seconds the gap is 90 degrees.
        Show(kFullTurn * elapsed / time);
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        if (_content) _content->SetText(std::to_string(RoundToInt(time - elapsed)));
    }
    Stop();
}

void ProgressCircle::Stop(bool destroy) {
    // Matters when the node is only hidden and may be shown again.
    Show(_arc1);
    destroy ? GetNode().Destroy() : GetNode().SetActive(false);
}

}  // namespace velvaro
