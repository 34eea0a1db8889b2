/*
 * Loops a hand gesture of a tilt each way, a slide along one axis and a pause, with Play
 * rebuilding the sequence from the current settings each time it completes.
 */
#include "screens/merge/MergeTutorialHand.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"

namespace velvaro {

VELVARO_COMPONENT(MergeTutorialHand);
void MergeTutorialHand::Describe(ComponentSchema& s) {
    s.Field("handRT", &MergeTutorialHand::_handRT)
        .Field("moveDirection", &MergeTutorialHand::_moveDirection)
        .Field("distance", &MergeTutorialHand::_distance)
        .Field("duration", &MergeTutorialHand::_duration);
}

void MergeTutorialHand::SetMoveHandValue(MoveDirection dir, float dis, float dur) {
    _moveDirection = dir;
    _distance = dis;
    _duration = dur;
}

void MergeTutorialHand::Play() {
    // The last loop left the hand displaced and tilted by 15 degrees, so both are reset before the
    // new tweens are built. With the default slide of 1 second a loop takes .22 + .22 + .06 + 1 +
    // .5 = 2 seconds.
    _handRT->SetAnchoredPosition({});
    _handRT->SetRotation(0);
    _sequence = tween::Sequence(this)
                    .Append(tween::Rotate(_handRT, -15, .22f))
                    .Append(tween::Rotate(_handRT, 15, .22f))
                    .AppendInterval(.06f)
                    .Append(MoveHand(_moveDirection, _distance, _duration))
                    .AppendInterval(.5f)
                    .OnComplete(this, [this] { Play(); });
}

Tween MergeTutorialHand::MoveHand(MoveDirection direction, float distance, float duration) const {
    switch (direction) {
        case MoveDirection::Horizontal: return tween::AnchoredMove(_handRT, {distance, 0}, duration);
        case MoveDirection::Vertical: return tween::AnchoredMove(_handRT, {0, distance}, duration);
    }
    // Reached only by a value outside the enum, such as a bad number cast to it.
    throw std::invalid_argument("Invalid direction");
}

}  // namespace velvaro
