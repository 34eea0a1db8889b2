// The figures of a running cafe with every facility, every employee and queues kept full, seen in the lobby. Each
// frame is timed alone, so that the driver's work between frames is left out.
#pragma once

#include <span>

#include "engine/render/Painter.h"
#include "tools/bench/Measure.h"
#include "tools/drive/Driver.h"

namespace velvaro::bench {

class CafeBench {
public:
    explicit CafeBench(const std::filesystem::path& dataFolder);

    // logic_ms, frame_cpu_p99_ms, draw_calls, frame_vs_floor and screen_open_ms, the last less the driver's time.
    void MeasureFrames();
    // soak_growth_mb, playing on until the eighth hour since launch.
    void MeasureSoak();

private:
    enum class Drawing { None, Painted, Rendered };

    void TakeFrame(Engine& engine);
    void Draw();
    void KeepQueuesFull();
    // The frames of so many seconds of play.
    Samples Play(Drawing drawing, double seconds);
    // The worst frame, less the driver's time, while the screens behind a path of taps from the main screen open;
    // then goes back until the path's first button can be tapped again.
    double OpenAndClose(std::span<const char* const> path);

    Driver _driver;
    // From the moment the cafe is open.
    bool _queuesKeptFull = false;
    Drawing _drawing = Drawing::None;
    // Draws one frame in so many, the others not at all.
    int _drawEvery = 0;
    Samples _frames;
    // The same, less the time spent in the renderer's driver.
    Samples _ownFrames;
    // As the game's window does, each frame starts a sixtieth of a second after the one before, or else at once, so
    // that what is made ready in the background has its time.
    bool _paced = false;
    Instant _nextFrame;
    Painter _painter;
    // The most of any painted frame.
    int _drawCalls = 0;
};

}  // namespace velvaro::bench
