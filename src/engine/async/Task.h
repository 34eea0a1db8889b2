// A coroutine of the frame loop. It runs at once up to its first wait, and is then awaited, given to an owner with
// Object::Run, or dropped, which ends it.
//
// A member function of an Object never resumes once that object is destroyed: whoever awaits it gets TaskCancelled,
// which ends a task silently. Parameters go by value, and no coroutine is a capturing lambda.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Object.h"

namespace velvaro {

class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

// What the scheduler knows of a coroutine, whatever its result.
struct TaskState {
    TaskState() = default;
    template <class First>
    explicit TaskState(First& first, auto&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) self = &first;
    }

    std::suspend_never initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> handle;
    TaskState* awaiter = nullptr;
    Ref<const Object> self;
    Ref<const Object> owner;
    std::exception_ptr error;
    bool done = false;
    bool stopped = false;
};

namespace detail {

void DropTask(TaskState* state);

template <class T>
struct TaskResult : TaskState {
    using TaskState::TaskState;
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {
    using TaskState::TaskState;
    void return_void() {}
    void Take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        using detail::TaskResult<T>::TaskResult;
        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task() { detail::DropTask(_state); }

    bool IsDone() const { return _state->done; }
    // Of a task that is done; throws what the task threw.
    T Result() {
        if (_state->error) std::rethrow_exception(_state->error);
        return _state->Take();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) {
        _state->awaiter = &awaiter.promise();
    }
    T await_resume() { return Result(); }

private:
    friend class Object;

    explicit Task(promise_type* state) : _state(state) {}

    promise_type* _state;
};

// Lets a task whose result is not wanted be given to Object::Run.
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

}  // namespace velvaro
