// Resumes waiting tasks and keeps those that were given to an owner.
#pragma once

#include <vector>

#include "engine/async/Wait.h"

namespace velvaro {

class Scheduler {
public:
    static Scheduler& Current();
    ~Scheduler() { Clear(); }

    void Poll(Suspension::Moment moment);
    // Ends the tasks of destroyed objects. Called while those are still in memory, for the tasks' destructors.
    void Sweep();
    void Clear();
    size_t TaskCount() const { return _kept.size(); }

    void Add(Suspension& waiter) { _waiters.push_back(&waiter); }
    void Remove(Suspension& waiter);
    void Wake(Suspension& waiter);

    void Keep(TaskState& task);
    void Drop(TaskState& task);
    void Stop(const Object& owner);

private:
    void Resume(TaskState* task);
    void WakeAt(size_t index);

    // A removed waiter leaves a null, so that the list can be changed while it is walked.
    std::vector<Suspension*> _waiters;
    std::vector<TaskState*> _kept;
    int _resuming = 0;
};

}  // namespace velvaro
