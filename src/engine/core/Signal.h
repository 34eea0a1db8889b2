// An event with any number of listeners, called in the order in which they connected. A listener may connect,
// disconnect or destroy during a raise.
#pragma once

#include <sigc++/sigc++.h>

#include <functional>

#include "engine/core/Object.h"

namespace velvaro {

using Connection = sigc::connection;

template <class... Args>
class Signal {
public:
    // The subscription ends with the subscriber, or on disconnect() of the result.
    Connection Connect(const Object* subscriber, std::function<void(Args...)> listener) {
        return _signal.connect(sigc::track_object(std::move(listener), *subscriber));
    }
    template <class T, class Base, class... Params>
    Connection Connect(T* subscriber, void (Base::*method)(Params...)) {
        return Connect(subscriber, [subscriber, method](Args... args) { (subscriber->*method)(args...); });
    }

    void Raise(Args... args) const { _signal.emit(args...); }
    void Clear() { _signal.clear(); }
    bool HasListeners() const { return !_signal.empty(); }

private:
    sigc::signal<void(Args...)> _signal;
};

}  // namespace velvaro
