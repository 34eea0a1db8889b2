// One playing of an animation on a track. It lasts until another has taken its place.
#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Signal.h"

namespace velvaro {

struct Animation;
struct Pose;

class TrackEntry : public Object {
public:
    TrackEntry(const Animation& animation, bool loop, float mixDuration);

    const std::string& AnimationName() const;
    float Duration() const;
    bool Loop() const { return _loop; }
    // Seconds since it began; it goes on rising over loops and past the end.
    float TrackTime() const { return static_cast<float>(_time); }
    // The events in between are not raised.
    void SetTrackTime(float time) { _time = std::max(0.f, time); }
    void SetTimeScale(float scale) { _timeScale = std::max(0.f, scale); }
    // How long the pose before it takes to fade.
    void SetMixDuration(float seconds) { _mixDuration = seconds; }

    // At the end, or at the end of every loop.
    Signal<> OnComplete;
    // Done once it has completed; Cancelled when it is replaced before that, or by the token.
    Task<Wait> Completed(CancelToken token = {}) const;

private:
    friend class SkeletonPlayer;

    static Task<Wait> Await(Ref<const TrackEntry> entry, std::shared_ptr<const bool> completed, CancelToken token);

    bool Repeats() const { return _loop && Duration() > 0; }
    // The track time at which the current loop began.
    double LoopStart() const;
    void Advance(float seconds, const Signal<const std::string&>& onEvent);
    void AdvanceMix(float seconds);
    // From here on it raises nothing.
    void Retire();
    void Apply(const Pose& setup, Pose& pose) const;

    const Animation& _animation;
    bool _loop;
    double _time = 0;
    float _timeScale = 1;
    bool _begun = false;
    bool _retired = false;
    // Shared with those who wait, whom the entry may not outlive.
    std::shared_ptr<bool> _completed = std::make_shared<bool>(false);

    std::shared_ptr<TrackEntry> _mixingFrom;
    float _mixDuration;
    float _mixTime = 0;

    std::shared_ptr<TrackEntry> _next;
    double _nextAt = 0;
};

}  // namespace velvaro
