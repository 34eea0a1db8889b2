/*
 * Makes the waits and links them to the scheduler. The delays note the clock when they are called,
 * not when they are awaited, and their conditions compare against that. Begin lists a suspension
 * by address, and its destructor takes it off if it was not woken.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"

namespace velvaro {
namespace {
// Durations are floats and frames add up in doubles: without this, half a second could take 31 frames.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

Suspension::~Suspension() {
    if (_task) Scheduler::Current().Remove(*this);
}

void Suspension::Begin(TaskState& task) {
    _task = &task;
    Scheduler::Current().Add(*this);
}

Wait Suspension::await_resume() const {
    if (_error) std::rethrow_exception(_error);
    return _token.IsCancelled() ? Wait::Cancelled : Wait::Done;
}

Suspension NextFrame(CancelToken token) {
    return DelayFrames(1, std::move(token));
}

Suspension DelayFrames(int count, CancelToken token) {
    // A count of 3 asked for in frame 10 ends in frame 13; zero or less does not wait at all.
    return Suspension([frame = Clock::Frame() + count] { return Clock::Frame() >= frame; }, std::move(token));
}

Suspension EndOfFrame(CancelToken token) {
    return Suspension([] { return true; }, std::move(token), Suspension::Moment::EndOfFrame);
}

Suspension Delay(float seconds, CancelToken token) {
    return Suspension(
        [frame = Clock::Frame(), end = Clock::Time() + seconds - kTimeTolerance] {
            // For zero seconds the time test holds at once; the frame test makes a wait begun in
            // frame 100 last until 101.
            return Clock::Time() >= end && Clock::Frame() > frame;
        },
        std::move(token));
}

Suspension DelayRealTime(double seconds, CancelToken token) {
    return Suspension(
        [frame = Clock::Frame(), end = Clock::RealTime() + seconds - kTimeTolerance] {
            return Clock::RealTime() >= end && Clock::Frame() > frame;
        },
        std::move(token));
}

Suspension WaitUntil(std::function<bool()> condition, CancelToken token) {
    return Suspension(std::move(condition), std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    // Awaited in order, so an error in the third task shows only after the first two are done.
    for (Task<>& task : tasks) co_await task;
}

Task<Wait> UntilCancelled(Task<> task, CancelToken token) {
    // The task is watched rather than awaited, so that the token can end the wait while it still
    // runs.
    co_await WaitUntil([&task] { return task.IsDone(); }, token);
    // Asks the task, not the wait: one that finished in the frame of the cancellation still counts
    // as done.
    if (!task.IsDone()) co_return Wait::Cancelled;
    // Throws what the task threw.
    task.Result();
    co_return Wait::Done;
}

}  // namespace velvaro
