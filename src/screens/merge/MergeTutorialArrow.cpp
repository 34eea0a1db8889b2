/*
 * Stretches an image from its left end to the target width, then closes the tail up on the tip
 * while it fades, in a sequence that Play rebuilds for every loop.
 */
#include "screens/merge/MergeTutorialArrow.h"

#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(MergeTutorialArrow);
void MergeTutorialArrow::Describe(ComponentSchema& s) {
    s.Field("image", &MergeTutorialArrow::_image)
        .Field("minSize", &MergeTutorialArrow::_minSize)
        .Field("targetSize", &MergeTutorialArrow::_targetSize);
}

void MergeTutorialArrow::Play() {
    Node& arrow = _image->GetNode();
    arrow.SetSizeDelta(_minSize);
    arrow.SetPivot({0, .5f});
    arrow.SetAnchoredPosition({});
    _image->SetColor({});

    // Pivot and position must change together or the picture jumps: at width 120, a right-edge
    // pivot at x = 120 covers the same box as a left-edge pivot at 0.
    const auto pinTheTip = [&arrow] {
        arrow.SetPivot({1, .5f});
        arrow.SetAnchoredPosition({arrow.Size().x, 0});
    };
    _sequence = tween::Sequence(arrow)
                    .Append(tween::SizeDelta(arrow, _targetSize, 1))
                    .AppendCallback(pinTheTip)
                    .Append(tween::SizeDelta(arrow, _minSize, 1))
                    .Insert(1.75f, tween::Fade(_image, 0, .25f))
                    .OnComplete(this, [this] { Play(); });
}

}  // namespace velvaro
