/*
 * Starts and stops the bell as food comes and goes. RefreshIcon acts on a change only, and Ring
 * then repeats its round until its token is cancelled.
 */
#include "cafe/kitchen/FoodReadyIcon.h"

#include "engine/tween/Tweens.h"

namespace velvaro {

constexpr float kBeat = .25f;

VELVARO_COMPONENT(FoodReadyIcon);
void FoodReadyIcon::Describe(ComponentSchema& s) {
    s.Field("NodeRoot", &FoodReadyIcon::_nodeRoot)
        .Field("BallIcon", &FoodReadyIcon::_ballIcon)
        .Field("ExclamationMark", &FoodReadyIcon::_exclamationMark);
}

void FoodReadyIcon::RefreshIcon(bool haveFood) {
    // The root's active flag serves as the state, so repeated calls with the same answer do not
    // start the ring again from scale 0.
    if (haveFood == _nodeRoot->ActiveSelf()) return;
    _nodeRoot->SetActive(haveFood);
    haveFood ? Run(Ring(_ringing.Renew())) : _ringing.Cancel();
}

Task<> FoodReadyIcon::Ring(CancelToken token) {
    _nodeRoot->SetScale(0);
    co_await tween::Scale(_nodeRoot, 1.f, kBeat).CancelOn(token);
    while (!token.IsCancelled()) {
        _ballIcon->SetRotation(0);
        // A cancel during the swing ends the ring here, before the mark is moved.
        if (co_await tween::PunchRotation(_ballIcon, 20, 1, 5, 1).CancelOn(token) == Wait::Cancelled) co_return;
        // Each round starts from the place noted in OnStart, so a jump that was cut short does not
        // shift the next one.
        _exclamationMark->SetPosition(_oriPos);
        co_await tween::Sequence(this)
            .Append(tween::Jump(_exclamationMark, _oriPos, .75f, kBeat))
            .Join(tween::ScaleY(_exclamationMark, 1.5f, kBeat))
            .Append(tween::ScaleY(_exclamationMark, 2, kBeat))
            .CancelOn(token);
    }
}

}  // namespace velvaro
