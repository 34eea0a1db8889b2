// A result that somebody else will supply. Copies share one state, so a callback can hold one by value.
#pragma once

#include <variant>

#include "engine/async/Scheduler.h"
#include "engine/async/Wait.h"

namespace velvaro {

template <class T = std::monostate>
class Completion {
public:
    bool IsSet() const { return _state->value.has_value(); }

    // Resumes whoever waits, before it returns. Only the first call counts.
    void Set(T value = {}) const {
        if (IsSet()) return;
        const auto state = _state;
        state->value = std::move(value);
        while (!state->waiters.empty()) {
            const auto waiter = state->waiters.front().lock();
            state->waiters.erase(state->waiters.begin());
            if (waiter) Scheduler::Current().Wake(**waiter);
        }
    }

    Task<T> operator co_await() const { return Await(_state); }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::weak_ptr<Suspension*>> waiters;
    };

    static Task<T> Await(std::shared_ptr<State> state) {
        Suspension waiter([&state] { return state->value.has_value(); });
        const auto listed = std::make_shared<Suspension*>(&waiter);
        state->waiters.push_back(listed);
        co_await waiter;
        co_return *state->value;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace velvaro
