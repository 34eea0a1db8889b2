// Handles of changes that play by themselves, from the tween phase that follows their making. Tweens.h makes them.
//
// A tween reads its start value at its first step, after any delay, and ends silently with its target. A handle may be
// copied, kept or dropped; one that is empty or whose tween is over does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/async/Wait.h"
#include "engine/tween/Ease.h"

namespace velvaro {

struct TweenState;

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Stops it where it is.
    void Kill() const;
    // Jumps to its end and calls back. An endless tween has no end and plays on.
    void Complete() const;

    // The callback is dropped when the tween is killed or the owner is gone.
    Tween OnComplete(const Object* owner, std::function<void()> callback) const;
    // The token kills it.
    Tween CancelOn(CancelToken token) const;

    // Gives Done when it played to its end, and Cancelled when it was killed or lost its target.
    Task<Wait> AsTask() const;
    Task<Wait> operator co_await() const { return AsTask(); }

protected:
    friend class TweenSequence;

    explicit Tween(std::shared_ptr<TweenState> state);

    std::shared_ptr<TweenState> _state;
};

enum class LoopType { Restart, Yoyo };

// The change of one value. Its ease is OutQuad unless another is set.
class ValueTween : public Tween {
public:
    static constexpr int kEndless = -1;

    // What a tween has made of its start value.
    struct Course {
        std::function<void(float progress)> apply;
        float distance = 0;
    };
    using Planner = std::function<Course(bool relative)>;

    ValueTween(const Object* target, float seconds, Planner plan);

    ValueTween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // The curve's values are progress, and its time span is stretched over the tween's.
    ValueTween SetEase(Curve curve) const;
    // From the fraction of the time to the progress.
    ValueTween SetEase(std::function<float(float)> ease) const;
    ValueTween SetDelay(float seconds) const;
    // Each way of a yoyo counts as one loop.
    ValueTween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is added to the start value.
    ValueTween SetRelative() const;
    // What was given as seconds is units per second. Not for a part of a sequence, whose length must be known.
    ValueTween SetSpeedBased() const;
};

// Tweens, pauses and callbacks on one time line. It takes over the tweens that it is given.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Object* target);

    // After all that is there.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
    // Together with what was appended last.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float time, const Tween& tween) const;
};

namespace tween {
// Kills the tweens and sequences of that very node or component.
void Kill(const Object* target);
}  // namespace tween

}  // namespace velvaro
