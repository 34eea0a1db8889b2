// What the board ticks once a second.
#pragma once

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace velvaro {

class ICountdownable {
public:
    virtual ~ICountdownable() = default;
    virtual bool ShouldCountdown() const = 0;
    virtual void Countdown() = 0;

protected:
    // Minutes and seconds, "00:00" once the moment has passed.
    static std::string TimeLeftUntil(LocalTime end) {
        const int64_t left = std::chrono::floor<std::chrono::seconds>(end - Clock::LocalNow()).count();
        return left < 0 ? "00:00" : fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
    }
};

}  // namespace velvaro
