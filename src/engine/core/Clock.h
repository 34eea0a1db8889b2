// The one source of time: frame time, real time and the calendar. Tests and scripted play replace what it reads.
#pragma once

#include <chrono>
#include <cstdint>

namespace velvaro {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The machine's clocks.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Never runs backwards; its zero means nothing.
    virtual double SteadySeconds() const;
    virtual UtcTime Utc() const;
    virtual std::chrono::seconds ZoneOffset(UtcTime at) const;
};

// Clocks that move only when told to, in the time zone of Taiwan.
class VirtualTime final : public TimeSource {
public:
    // 2026-01-05 10:00 in Taiwan.
    static constexpr int64_t kDefaultStart = 1'767'578'400;

    explicit VirtualTime(int64_t unixSeconds = kDefaultStart) : _calendarAtZero(static_cast<double>(unixSeconds)) {}

    void Advance(double seconds) { _elapsed += seconds; }
    // Moves the calendar alone, as when the user sets the clock.
    void ShiftCalendar(double seconds) { _calendarAtZero += seconds; }

    double SteadySeconds() const override { return _elapsed; }
    UtcTime Utc() const override;
    std::chrono::seconds ZoneOffset(UtcTime) const override { return std::chrono::hours(8); }

private:
    double _calendarAtZero;
    double _elapsed = 0;
};

class Clock {
public:
    // A longer frame counts as this long, so that a stall does not teleport anything.
    static constexpr double kLongestFrame = 1. / 3;

    explicit Clock(const TimeSource& source);
    void BeginFrame();

    static int64_t Frame();
    static float DeltaTime();
    // Seconds of play: the sum of the frames' DeltaTime.
    static double Time();
    // Seconds since launch, pauses included.
    static double RealTime();
    static UtcTime UtcNow();
    static int64_t UnixSeconds();
    static LocalTime LocalNow();
    static LocalTime ToLocal(UtcTime time);

private:
    const TimeSource& _source;
    double _launch;
    double _frameStart;
    double _time = 0;
    float _deltaTime = 0;
    int64_t _frame = 0;
};

}  // namespace velvaro
