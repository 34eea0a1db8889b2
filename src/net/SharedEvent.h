// An event that any thread may listen to or raise. A raise that has begun may still reach a listener that is removed.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Quillmar::Tools {

template <class... Args>
class SharedEvent {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const void* owner, Listener listener) {
        const std::lock_guard lock(_mutex);
        _listeners.emplace_back(owner, std::move(listener));
    }
    void Remove(const void* owner) {
        const std::lock_guard lock(_mutex);
        std::erase_if(_listeners, [owner](const auto& entry) { return entry.first == owner; });
    }
    // Answers whether anybody listened.
    bool Raise(Args... args) const {
        std::unique_lock lock(_mutex);
        const auto listeners = _listeners;
        lock.unlock();
        for (const auto& [owner, listener] : listeners) listener(args...);
        return !listeners.empty();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<const void*, Listener>> _listeners;
};

}  // namespace Quillmar::Tools
