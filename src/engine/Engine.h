// One run of the frame loop. It needs no window: input, drawing and storage join in through the phases of a frame.
#pragma once

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"

namespace velvaro {

// In the order in which they come. Start and per-frame steps follow Input, tasks follow Tweens, late steps follow
// Skeletons, and destruction comes before Commit. Draw is raised only in a frame that is drawn.
enum class Phase { Input, Tweens, Skeletons, Layout, Draw, Commit };

class Engine : public Object, public Singleton<Engine> {
public:
    explicit Engine(const TimeSource& time);
    // Ends the run: every node, task and ForTheRun object goes.
    ~Engine() override;

    Signal<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    void Frame(bool draw);

    // No frame is taken while paused.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    Signal<bool> OnPause;

    // Asks whoever runs the loop to stop and call Quit.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    void Quit();
    Signal<> OnQuit;

private:
    void Raise(Phase phase);

    std::array<Signal<>, static_cast<size_t>(Phase::Commit) + 1> _phases;
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace velvaro
