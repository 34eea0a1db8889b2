// The figures of a running cafe with every facility, every employee and queues kept full, seen in the lobby. Each
// frame is timed alone, so that the driver's work between frames is left out.
#pragma once

#include "engine/render/Painter.h"
#include "tools/bench/Measure.h"
#include "tools/drive/Driver.h"

namespace velvaro::bench {

class CafeBench {
public:
    explicit CafeBench(const std::filesystem::path& dataFolder);

    // logic_ms, frame_cpu_p99_ms, draw_calls, frame_vs_floor and screen_open_ms.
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
    // The worst frame while the screen behind a button of the main screen opens.
    double OpenAndClose(std::string_view button);

    Driver _driver;
    // From the moment the cafe is open.
    bool _queuesKeptFull = false;
    Drawing _drawing = Drawing::None;
    // Draws one frame in so many, the others not at all.
    int _drawEvery = 0;
    Samples _frames;
    Painter _painter;
    // The most of any painted frame.
    int _drawCalls = 0;
};

}  // namespace velvaro::bench
