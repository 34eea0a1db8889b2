#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"

namespace velvaro {
namespace {
// Durations are floats and frames add up in doubles: without this, half a second could take 31 frames.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

Waiter::~Waiter() {
    if (_task) Scheduler::Current().Remove(*this);
}

void Waiter::Begin(TaskState& task) {
    _task = &task;
    Scheduler::Current().Add(*this);
}

Wait Waiter::await_resume() const {
    if (_error) std::rethrow_exception(_error);
    return _token.IsCancelled() ? Wait::Cancelled : Wait::Done;
}

Waiter NextFrame(CancelToken token) {
    return DelayFrames(1, std::move(token));
}

Waiter DelayFrames(int count, CancelToken token) {
    return Waiter([frame = Clock::Frame() + count] { return Clock::Frame() >= frame; }, std::move(token));
}

Waiter EndOfFrame(CancelToken token) {
    return Waiter([] { return true; }, std::move(token), Waiter::Moment::EndOfFrame);
}

Waiter Delay(float seconds, CancelToken token) {
    return Waiter(
        [frame = Clock::Frame(), end = Clock::Time() + seconds - kTimeTolerance] {
            return Clock::Time() >= end && Clock::Frame() > frame;
        },
        std::move(token));
}

Waiter DelayRealTime(double seconds, CancelToken token) {
    return Waiter(
        [frame = Clock::Frame(), end = Clock::RealTime() + seconds - kTimeTolerance] {
            return Clock::RealTime() >= end && Clock::Frame() > frame;
        },
        std::move(token));
}

Waiter WaitUntil(std::function<bool()> condition, CancelToken token) {
    return Waiter(std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (Task<>& task : tasks) co_await task;
}

Task<Wait> UntilCancelled(Task<> task, CancelToken token) {
    co_await WaitUntil([&task] { return task.IsDone(); }, token);
    if (!task.IsDone()) co_return Wait::Cancelled;
    task.Result();
    co_return Wait::Done;
}

}  // namespace velvaro
