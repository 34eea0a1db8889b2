/*
 * Adds up the time of outermost calls; the depth keeps nested ones from counting twice.
 */
#include "engine/render/DriverTime.h"

namespace velvaro {

DriverTime::Call::Call(DriverTime& time) : _time(time), _start(std::chrono::steady_clock::now()) {
    ++_time._depth;
}

DriverTime::Call::~Call() {
    if (--_time._depth == 0) _time._spent += std::chrono::steady_clock::now() - _start;
}

}  // namespace velvaro
