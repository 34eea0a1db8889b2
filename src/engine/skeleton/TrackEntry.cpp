/*
 * Moves one playing of an animation through time and works out its pose. Advance raises the events
 * and completions that lie in the stretch of time it has just crossed, and Apply later reads the
 * time that was left there. An entry that is fading in holds the one before it, which may hold
 * another in turn, so the mix walks down that chain.
 */
#include "engine/skeleton/TrackEntry.h"

#include "engine/core/Log.h"
#include "engine/skeleton/Animation.h"

namespace velvaro {

TrackEntry::TrackEntry(const Animation& animation, bool loop, float mixDuration)
    : _animation(animation), _loop(loop), _mixDuration(mixDuration) {}

const std::string& TrackEntry::AnimationName() const {
    return _animation.name;
}

float TrackEntry::Duration() const {
    return _animation.duration;
}

Task<Wait> TrackEntry::Completed(CancelToken token) const {
    return Await(this, _completed, std::move(token));
}

Task<Wait> TrackEntry::Await(Ref<const TrackEntry> entry, std::shared_ptr<const bool> completed, CancelToken token) {
    // The flag is read before the entry, so a playing that completed and was then dropped still
    // counts as done.
    co_await WaitUntil([&] { return *completed || !entry || entry->_retired; }, token);
    co_return *completed ? Wait::Done : Wait::Cancelled;
}

double TrackEntry::LoopStart() const {
    return Repeats() ? std::floor(_time / Duration()) * Duration() : 0;
}

void TrackEntry::Advance(float seconds, const Signal<const std::string&>& onEvent) {
    double start = LoopStart();
    // An event at the very moment from which it plays is raised too.
    const double before = std::exchange(_begun, true) ? _time : std::nextafter(_time, -1.);
    const double now = _time += static_cast<double>(seconds) * _timeScale;
    AdvanceMix(seconds);

    // Open at the start and closed at the end, so a moment on the border of two frames counts
    // once. A listener may retire the entry midway, hence the check for each event.
    const auto passed = [&](double time) { return !_retired && time > before && time <= now; };
    do {
        for (const auto& event : _animation.events) {
            if (event.time <= Duration() && passed(start + event.time)) Log::Guard([&] { onEvent.Raise(event.value); });
        }
        // A loop of 1 s going from 0.9 to 2.1 completes at 1 and at 2, with the events of all
        // three loops raised in order.
        start += Duration();
        if (Repeats() ? passed(start) : !_retired && !*_completed && now >= start) {
            *_completed = true;
            Log::Guard([&] { OnComplete.Raise(); });
        }
    } while (Repeats() && start <= now);
}

void TrackEntry::AdvanceMix(float seconds) {
    if (!_mixingFrom) return;
    _mixTime += seconds;
    // The pose that fades out keeps moving, but raises no events.
    _mixingFrom->_time += seconds * _mixingFrom->_timeScale;
    _mixingFrom->AdvanceMix(seconds);
    if (_mixTime >= _mixDuration) _mixingFrom = nullptr;
}

void TrackEntry::Retire() {
    _retired = true;
    _next = nullptr;
}

void TrackEntry::Apply(const Pose& setup, Pose& pose) const {
    const float time = std::min(static_cast<float>(_time - LoopStart()), Duration());
    if (!_mixingFrom || _mixTime >= _mixDuration) return _animation.Apply(time, setup, pose);

    // Both poses start from the same input; 0.03 s into a mix of 0.12 s, the result is a quarter
    // of the way to the goal.
    Pose goal = pose;
    _animation.Apply(time, setup, goal);
    _mixingFrom->Apply(setup, pose);
    pose.MixTowards(goal, _mixTime / _mixDuration);
}

}  // namespace velvaro
