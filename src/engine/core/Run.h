// State that lasts for one run of the application. Nothing else is kept in a static variable, so that destroying
// the application and making another is a relaunch.
#pragma once

#include <functional>
#include <utility>

namespace velvaro {

// Registers a step for the end of the run; the steps are taken in reverse order.
void AtEndOfRun(std::function<void()> step);
void EndRun();

namespace detail {
template <class T>
inline T* runInstance = nullptr;
}

// Makes the run's one T from the given arguments.
template <class T, class... Args>
T& MakeForTheRun(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    AtEndOfRun([made, previous = std::exchange(detail::runInstance<T>, made)] {
        delete made;
        detail::runInstance<T> = previous;
    });
    return *made;
}

// The run's one T, or null while there is none.
template <class T>
T* FindForTheRun() {
    return detail::runInstance<T>;
}

// The run's one T, made on first use.
template <class T>
T& ForTheRun() {
    T* instance = FindForTheRun<T>();
    return instance ? *instance : MakeForTheRun<T>();
}

}  // namespace velvaro
