// Asking a wait or a tween to end early. Cancellation is no error.
#pragma once

#include <memory>

namespace velvaro {

// One made by default is never cancelled.
class CancelToken {
public:
    CancelToken() = default;
    bool IsCancelled() const { return _cancelled && *_cancelled; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

// Cancels its tokens when told to, and when it is destroyed.
class CancelSource {
public:
    CancelSource() = default;
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;
    ~CancelSource() { Cancel(); }

    CancelToken Token() const { return CancelToken(_cancelled); }
    bool IsCancelled() const { return *_cancelled; }
    void Cancel() { *_cancelled = true; }
    // Cancels the tokens given out so far and returns a fresh one.
    CancelToken Renew() {
        Cancel();
        _cancelled = std::make_shared<bool>(false);
        return Token();
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace velvaro
