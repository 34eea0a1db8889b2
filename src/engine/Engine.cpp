/*
 * Runs the frame loop one call at a time: Frame changes the scene, then alternates the phases with
 * component steps and the two polls of the scheduler, and destroys doomed nodes before Commit.
 * Listeners join through On.
 */
#include "engine/Engine.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Stage.h"

namespace velvaro {

Engine::Engine(const TimeSource& time) {
    SetInstance(this);
    MakeForTheRun<Clock>(time);
    MakeForTheRun<Scheduler>();
    MakeForTheRun<Stage>();
}

Engine::~Engine() {
    // Tasks go while the nodes still exist. The second Clear takes what was handed to the
    // scheduler while the stage was being cleared.
    Scheduler::Current().Clear();
    Stage::Current().Clear();
    Scheduler::Current().Clear();
    EndRun();
}

void Engine::Frame(bool draw) {
    Stage& stage = Stage::Current();
    Scheduler& scheduler = Scheduler::Current();

    FindForTheRun<Clock>()->BeginFrame();
    Log::Guard([&] { stage.ChangeScene(); });
    Raise(Phase::Input);
    stage.StartComponents();
    stage.StepComponents();
    Raise(Phase::Tweens);
    scheduler.Poll(Suspension::Moment::Tasks);
    // What this frame has made so far starts before it is first drawn.
    stage.StartComponents();
    Raise(Phase::Skeletons);
    stage.LateStepComponents();
    stage.Root().UpdateLayout();
    Raise(Phase::Layout);
    if (draw) Raise(Phase::Draw);
    // Polled in an undrawn frame too, so waits for EndOfFrame do not hang when draw is false.
    scheduler.Poll(Suspension::Moment::EndOfFrame);
    stage.DestroyDoomed();
    Raise(Phase::Commit);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    Stage::Current().Pause(paused);
    Log::Guard([&] { OnPause.Raise(paused); });
    // With no frames during a pause, Commit would otherwise not come until play goes on.
    Raise(Phase::Commit);
}

void Engine::Quit() {
    Stage::Current().Quit();
    Log::Guard([&] { OnQuit.Raise(); });
    Raise(Phase::Commit);
}

void Engine::Raise(Phase phase) {
    Log::Guard([&] { On(phase).Raise(); });
}

}  // namespace velvaro
