// What a task can wait for. Waits are looked at once a frame, after the per-frame steps and the tweens, in the order
// in which they began; a cancelled one ends at the next look.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"

namespace velvaro {

enum class Wait { Done, Cancelled };

// Suspends a task until a condition holds.
class [[nodiscard]] Suspension {
public:
    enum class Moment { Tasks, EndOfFrame };

    explicit Suspension(std::function<bool()> condition, CancelToken token = {}, Moment moment = Moment::Tasks)
        : _condition(std::move(condition)), _token(std::move(token)), _moment(moment) {}
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;
    ~Suspension();

    bool await_ready() const { return _moment == Moment::Tasks && IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Begin(task.promise());
    }
    Wait await_resume() const;

private:
    friend class Scheduler;

    bool IsOver() const { return _token.IsCancelled() || _condition(); }
    void Begin(TaskState& task);

    std::function<bool()> _condition;
    CancelToken _token;
    Moment _moment;
    TaskState* _task = nullptr;
    std::exception_ptr _error;
};

Suspension NextFrame(CancelToken token = {});
Suspension DelayFrames(int count, CancelToken token = {});
// After this frame's drawing.
Suspension EndOfFrame(CancelToken token = {});
// Seconds of play. Even a delay of zero lasts until the next frame.
Suspension Delay(float seconds, CancelToken token = {});
// Seconds of real time, pauses included.
Suspension DelayRealTime(double seconds, CancelToken token = {});
// Does not wait at all when the condition already holds.
Suspension WaitUntil(std::function<bool()> condition, CancelToken token = {});

// Waits for every task; they have been running side by side since they were made.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class... Results>
Task<> WhenAll(Task<Results>... tasks) {
    (static_cast<void>(co_await tasks), ...);
}

// Waits for the task or for the token, whichever comes first. A task that was not finished then is ended.
Task<Wait> UntilCancelled(Task<> task, CancelToken token);

}  // namespace velvaro
