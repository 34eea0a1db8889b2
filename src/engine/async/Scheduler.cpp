/*
 * Decides when suspended coroutines go on and when their frames are destroyed. A suspension sits
 * in _waiters until Poll, Sweep or Wake takes it out; Resume then runs its task and climbs to the
 * awaiter as long as each one finishes. Owned tasks, and those dropped while another runs, sit in
 * _kept until Sweep or Clear destroys them.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace velvaro {
namespace {

bool IsStopped(const TaskState& task) {
    return task.stopped || task.owner.IsExpired();
}

// The outermost of a task and those awaiting it that must not go on, if any.
TaskState* FindEnded(TaskState* task) {
    TaskState* ended = nullptr;
    // The walk does not stop at the first hit: if A awaits B, B awaits C, and both C and A have
    // ended, it returns A, so B is not resumed in between.
    for (; task; task = task->awaiter) {
        if (IsStopped(*task) || task->self.IsExpired()) ended = task;
    }
    return ended;
}

void Report(TaskState& task) {
    try {
        if (task.error) std::rethrow_exception(std::exchange(task.error, nullptr));
    } catch (const TaskCancelled&) {
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

void Object::Run(Task<> task) {
    TaskState& state = *task._state;
    if (state.done) return Report(state);
    state.owner = this;
    // The scheduler owns the frame from here on; with the pointer left in place, ~Task would drop
    // it.
    task._state = nullptr;
    Scheduler::Current().Keep(state);
}

void Object::StopTasks() {
    Scheduler::Current().Stop(*this);
}

void detail::DropTask(TaskState* state) {
    if (!state) return;
    if (state->done) return state->handle.destroy();
    Scheduler::Current().Drop(*state);
}

Scheduler& Scheduler::Current() {
    return ForTheRun<Scheduler>();
}

void Scheduler::Poll(Suspension::Moment moment) {
    // The count is taken beforehand, so waits begun during this poll are left for the next. A task
    // that awaits EndOfFrame in a loop would otherwise keep this loop going for good.
    for (size_t i = 0, count = _waiters.size(); i < count; ++i) {
        Suspension* waiter = _waiters[i];
        if (!waiter || waiter->_moment != moment) continue;
        try {
            if (!FindEnded(waiter->_task) && !waiter->IsOver()) continue;
        } catch (const std::exception&) {
            // Kept for await_resume, which throws it inside the waiting task.
            waiter->_error = std::current_exception();
        }
        WakeAt(i);
    }
    std::erase(_waiters, nullptr);
}

void Scheduler::Sweep() {
    // Waits come first, so that whoever awaits an ended task gets TaskCancelled before the frames
    // below are destroyed.
    for (size_t i = 0; i < _waiters.size(); ++i) {
        if (_waiters[i] && FindEnded(_waiters[i]->_task)) WakeAt(i);
    }
    for (size_t i = 0; i < _kept.size(); ++i) {
        // The slot is emptied before the frame goes, as destructors that run here may call Stop,
        // which walks this list.
        if (_kept[i]->done || IsStopped(*_kept[i])) std::exchange(_kept[i], nullptr)->handle.destroy();
    }
    std::erase(_kept, nullptr);
}

void Scheduler::Clear() {
    while (!_kept.empty()) {
        TaskState* task = _kept.back();
        _kept.pop_back();
        task->handle.destroy();
    }
    for (Suspension* waiter : std::exchange(_waiters, {})) {
        // A suspension without a task does not call the scheduler from its destructor, so it may
        // outlive this one.
        if (waiter) waiter->_task = nullptr;
    }
}

void Scheduler::Remove(Suspension& waiter) {
    std::ranges::replace(_waiters, &waiter, static_cast<Suspension*>(nullptr));
}

void Scheduler::Wake(Suspension& waiter) {
    const auto found = std::ranges::find(_waiters, &waiter);
    if (found != _waiters.end()) WakeAt(found - _waiters.begin());
}

void Scheduler::WakeAt(size_t index) {
    // Both links are cut before the task runs, because the suspension is usually destroyed during
    // the resume.
    Resume(std::exchange(std::exchange(_waiters[index], nullptr)->_task, nullptr));
}

void Scheduler::Keep(TaskState& task) {
    _kept.push_back(&task);
}

void Scheduler::Drop(TaskState& task) {
    if (_resuming == 0) return task.handle.destroy();
    // It may be the very task that is running, so its frame has to wait for the sweep.
    task.stopped = true;
    // The awaiter has let go of this task, so Resume must not climb into it.
    task.awaiter = nullptr;
    Keep(task);
}

void Scheduler::Stop(const Object& owner) {
    for (TaskState* task : _kept) {
        // Only marks: FindEnded keeps the task from resuming, and the next Sweep destroys it.
        if (task && task->owner == &owner) task->stopped = true;
    }
}

void Scheduler::Resume(TaskState* task) {
    // A count, since a running task can wake another through Completion. While it is above zero,
    // Drop leaves frames in memory, so the task can still be read after resume().
    ++_resuming;
    while (task) {
        if (TaskState* ended = FindEnded(task)) {
            task = ended;
            task->done = true;
            // The coroutine itself is not resumed; its awaiter finds the error in Result.
            task->error = std::make_exception_ptr(TaskCancelled{});
        } else {
            task->handle.resume();
        }
        if (!task->done) break;
        if (task->owner) Report(*task);
        task = task->awaiter;
    }
    --_resuming;
}

}  // namespace velvaro
