/*
 * Plays tweens and sequences. Copies of a handle share one state, which is registered with a
 * player for the run when the tween is made. Once a frame the player moves each state on by the
 * frame's time and then drops those that are over. A sequence is such a state too, but it drives
 * its parts itself, giving each the time since that part's start, and the player passes them over.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"

namespace velvaro {

// The status leaves Playing once and never returns to it, so a finished tween cannot be killed and
// a killed one cannot finish.
struct TweenState {
    enum class Status { Playing, Done, Killed };

    virtual ~TweenState() = default;
    // Infinite for an endless tween.
    virtual double Length() const = 0;
    // Shows that moment, which is never an earlier one than the last, and says whether it is the end.
    virtual bool Show(double time) = 0;

    // A lost target or a cancelled token ends the tween without touching the status, which then
    // still says Playing.
    bool IsActive() const { return status == Status::Playing && target && !token.IsCancelled(); }

    void Kill() {
        if (status == Status::Playing) status = Status::Killed;
    }

    void PlayTo(double time) {
        if (!IsActive()) return;
        elapsed = time;
        // Showing runs outside code that may kill this tween or its target, so it is asked again
        // before the tween counts as done.
        if (!Show(time) || !IsActive()) return;
        status = Status::Done;
        // The status is already Done here, so a callback that calls Complete on the same tween
        // does nothing. The exchange empties the member, and what the callback holds is released
        // after the call.
        if (callbackOwner) Log::Guard(std::exchange(onComplete, {}));
    }

    Ref<const Object> target;
    CancelToken token;
    Status status = Status::Playing;
    double elapsed = 0;
    bool inSequence = false;
    Ref<const Object> callbackOwner;
    std::function<void()> onComplete;
};

namespace {

// Durations are floats and frames add up in doubles: without this, a tween could last one frame too long.
constexpr double kTimeTolerance = 1e-5;
constexpr double kForever = std::numeric_limits<double>::infinity();

struct ValueState final : TweenState {
    // With a delay of .5, 2 seconds and 3 loops this is 6.5.
    double Length() const override { return loops < 0 ? kForever : delay + static_cast<double>(seconds) * loops; }

    bool Show(double time) override {
        if (time + kTimeTolerance < delay) return false;
        // An empty course means that the tween has not begun. Beginning must come before the
        // length is read below, because it may turn a speed into seconds.
        if (!course.apply) Begin();

        const bool over = seconds <= 0 || time + kTimeTolerance >= Length();
        // With 2 seconds, 3 loops and no delay, time 3 gives played 1.5, loop 1 and fraction .5.
        // At the end played is 3 and loop 2, so the fraction is 1 and not the 0 of a fourth loop.
        // Taking the end apart also avoids dividing by 0 seconds and computing with an infinite
        // time.
        const double played = over ? loops : std::max(0., time - delay) / seconds;
        const double loop = over ? loops - 1 : std::floor(played);
        const auto fraction = static_cast<float>(played - loop);
        // Odd loops of a yoyo run backwards, so one with two loops ends at its start value.
        course.apply(ease(yoyo && std::fmod(loop, 2) == 1 ? 1 - fraction : fraction));
        return over;
    }

    void Begin() {
        course = plan(relative);
        // A distance of 300 at 150 units a second takes 2 seconds. A speed of 0 gives 0 seconds,
        // which ends the tween at once.
        if (speedBased) seconds = seconds > 0 ? course.distance / seconds : 0;
    }

    ValueTween::Planner plan;
    ValueTween::Course course;
    std::function<float(float)> ease;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool relative = false;
    bool speedBased = false;
};

struct SequenceState final : TweenState {
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // The player skips parts, so an unfinished one would otherwise stay in its list, still active,
    // and keep those who await it waiting.
    ~SequenceState() override {
        for (const Part& part : parts) part.tween->Kill();
    }

    double Length() const override { return length; }

    bool Show(double time) override {
        // Parts are reached by index and the size is read each round, because a part can run code
        // that adds to this sequence. A part that is already over ignores the call.
        for (size_t i = 0; i < parts.size() && parts[i].start <= time + kTimeTolerance && IsActive(); ++i) {
            parts[i].tween->PlayTo(time - parts[i].start);
        }
        return time + kTimeTolerance >= length;
    }

    // The length is read here only, so a part needs its delay and loops set before it is added. An
    // endless part makes the sequence endless. Among equal starts the new part goes last and so
    // writes last.
    void Add(double start, std::shared_ptr<TweenState> tween) {
        tween->inSequence = true;
        length = std::max(length, start + tween->Length());
        parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(tween)});
    }

    // By rising start, so that a part reads what the earlier ones have left.
    std::vector<Part> parts;
    double length = 0;
    double lastAppended = 0;
};

class TweenPlayer : public Object {
public:
    TweenPlayer() { Engine::Instance()->On(Phase::Tweens).Connect(this, &TweenPlayer::Step); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Step() {
        const float delta = Clock::DeltaTime();
        // What a callback starts waits for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // A callback may make tweens and so move the vector's storage; this reference is to
            // the state itself, which stays where it is.
            TweenState& tween = *tweens[i];
            if (tween.inSequence) continue;
            try {
                tween.PlayTo(tween.elapsed + delta);
            } catch (const std::exception& error) {
                // A tween that throws is ended, or it could throw again each frame. The others
                // still get their step.
                tween.Kill();
                Log::Error("{}", error.what());
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
    }
};

// The coroutine holds its own share of the state, so the outcome can be read after the player and
// the handles have let go. An empty handle counts as Done.
Task<Wait> Outcome(std::shared_ptr<TweenState> state) {
    if (!state) co_return Wait::Done;
    co_await WaitUntil([&state] { return !state->IsActive(); });
    co_return state->status == TweenState::Status::Done ? Wait::Done : Wait::Cancelled;
}

// The casts are unchecked: they hold because ValueTween makes only a ValueState and TweenSequence
// only a SequenceState.
ValueState& AsValue(const std::shared_ptr<TweenState>& state) {
    return static_cast<ValueState&>(*state);
}

SequenceState& AsSequence(const std::shared_ptr<TweenState>& state) {
    return static_cast<SequenceState&>(*state);
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {
    ForTheRun<TweenPlayer>().tweens.push_back(_state);
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

// A sequence hands the infinite time on, so its unfinished parts are ended too, in order of their
// starts.
void Tween::Complete() const {
    // The callback may replace this handle.
    if (const auto state = _state; state && state->Length() != kForever) state->PlayTo(kForever);
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> callback) const {
    if (_state && callback) {
        _state->callbackOwner = owner;
        _state->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::CancelOn(CancelToken token) const {
    if (_state) _state->token = std::move(token);
    return *this;
}

Task<Wait> Tween::AsTask() const {
    return Outcome(_state);
}

ValueTween::ValueTween(const Object* target, float seconds, Planner plan) : Tween(std::make_shared<ValueState>()) {
    _state->target = target;
    AsValue(_state).seconds = seconds;
    AsValue(_state).plan = std::move(plan);
    SetEase(Ease::OutQuad);
}

ValueTween ValueTween::SetEase(Ease ease, float overshoot) const {
    return SetEase([=](float fraction) { return Eased(ease, fraction, overshoot); });
}

ValueTween ValueTween::SetEase(Curve curve) const {
    return SetEase([curve = std::move(curve)](float fraction) { return curve.At(fraction * curve.Duration()); });
}

ValueTween ValueTween::SetEase(std::function<float(float)> ease) const {
    AsValue(_state).ease = std::move(ease);
    return *this;
}

ValueTween ValueTween::SetDelay(float seconds) const {
    AsValue(_state).delay = seconds;
    return *this;
}

ValueTween ValueTween::SetLoops(int count, LoopType type) const {
    // A count of 0 plays once, and any negative count is endless.
    AsValue(_state).loops = count == 0 ? 1 : count;
    AsValue(_state).yoyo = type == LoopType::Yoyo;
    return *this;
}

ValueTween ValueTween::SetRelative() const {
    AsValue(_state).relative = true;
    return *this;
}

ValueTween ValueTween::SetSpeedBased() const {
    AsValue(_state).speedBased = true;
    return *this;
}

TweenSequence::TweenSequence(const Object* target) : Tween(std::make_shared<SequenceState>()) {
    _state->target = target;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    return AppendInterval(0).Join(tween);
}

// The old end becomes the place for Join. At length 2, an interval of 1 makes lastAppended 2 and
// length 3: Join then starts at 2, beside the pause, and Append at 3.
TweenSequence TweenSequence::AppendInterval(float seconds) const {
    SequenceState& sequence = AsSequence(_state);
    sequence.lastAppended = sequence.length;
    sequence.length += seconds;
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    // An empty sequence has length 0, so it completes, and calls back, on the first step that
    // reaches it.
    return Append(TweenSequence(_state->target).OnComplete(_state->target, std::move(callback)));
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (tween._state) AsSequence(_state).Add(AsSequence(_state).lastAppended, tween._state);
    return *this;
}

// This leaves lastAppended alone, so a later Join still goes with what was appended last.
TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
    if (tween._state) AsSequence(_state).Add(time, tween._state);
    return *this;
}

// Killing only sets a status, so the list can be walked meanwhile; the entries go at the player's
// next step. A part with this target is killed alone, and a sequence of another target plays on.
void tween::Kill(const Object* target) {
    for (const auto& tween : ForTheRun<TweenPlayer>().tweens) {
        if (tween->target.Get() == target) tween->Kill();
    }
}

}  // namespace velvaro
