/*
 * Turns a TimeSource's steady clock into frame time and reads its calendar on demand. Frame,
 * DeltaTime and Time change only in BeginFrame and hold still between calls, while RealTime and
 * UtcNow ask the source again. The static functions read the run's Clock, so one must have been
 * made first.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/Run.h"

namespace velvaro {
namespace {
const Clock& Current() {
    return *FindForTheRun<Clock>();
}
}  // namespace

using namespace std::chrono;

double TimeSource::SteadySeconds() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

UtcTime TimeSource::Utc() const {
    return floor<milliseconds>(system_clock::now());
}

seconds TimeSource::ZoneOffset(UtcTime at) const {
    const std::time_t time = floor<seconds>(at).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return seconds(local.tm_gmtoff);
}

UtcTime VirtualTime::Utc() const {
    // Rounded rather than truncated, as the sum in seconds may fall just short of a whole
    // millisecond.
    return UtcTime(milliseconds(std::llround((_calendarAtZero + _elapsed) * 1000)));
}

Clock::Clock(const TimeSource& source) : _source(source), _launch(source.SteadySeconds()), _frameStart(_launch) {}

void Clock::BeginFrame() {
    const double now = _source.SteadySeconds();
    // The exchange stores the new start and yields the old one. A stall of 2 s adds 1/3 s and the
    // rest is not made up later, so Time falls behind RealTime.
    const double delta = std::min(now - std::exchange(_frameStart, now), kLongestFrame);
    _deltaTime = static_cast<float>(delta);
    _time += delta;
    ++_frame;
}

int64_t Clock::Frame() {
    return Current()._frame;
}
float Clock::DeltaTime() {
    return Current()._deltaTime;
}
double Clock::Time() {
    return Current()._time;
}
double Clock::RealTime() {
    return Current()._source.SteadySeconds() - Current()._launch;
}
UtcTime Clock::UtcNow() {
    return Current()._source.Utc();
}
int64_t Clock::UnixSeconds() {
    return floor<seconds>(UtcNow()).time_since_epoch().count();
}
LocalTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}
LocalTime Clock::ToLocal(UtcTime time) {
    // The offset is asked for the given moment, not for now, as daylight saving may differ between
    // them.
    return LocalTime(time.time_since_epoch() + Current()._source.ZoneOffset(time));
}

}  // namespace velvaro
