// The time spent inside the graphics driver, SDL's drawing and OpenGL: making, writing and copying textures, drawing
// and presenting. With a software driver the processor does that work too, but it is not the game's own.
#pragma once

#include <chrono>

namespace velvaro {

class DriverTime {
public:
    // Counts its own lifetime as the driver's; one inside another counts once.
    class Call {
    public:
        explicit Call(DriverTime& time);
        Call(const Call&) = delete;
        ~Call();

    private:
        DriverTime& _time;
        std::chrono::steady_clock::time_point _start;
    };

    // Since the start.
    double Seconds() const { return std::chrono::duration<double>(_spent).count(); }

private:
    std::chrono::steady_clock::duration _spent{};
    int _depth = 0;
};

}  // namespace velvaro
