/*
 * Checks coroutine tasks: when they start and resume, who owns them, and what a waiter learns when
 * one is cancelled or fails. Run ties a task to a node or component, and the fixture runs some on
 * the scene and some on the worker, so that destroying the worker ends just the latter. What
 * happened is read from the fixture's list of steps.
 */
#include "engine/async/Completion.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    // The list belongs to the caller and must outlive the task, which writes to it again after the
    // delay.
    Task<int> Count(float seconds, std::vector<std::string>* steps) {
        steps->push_back("begin");
        co_await Delay(seconds);
        steps->push_back(GetNode().Name());
        co_return 7;
    }
    Task<> StopHalfway(std::vector<std::string>* steps) {
        co_await NextFrame();
        // Stopping doesn't unwind the running code: it goes on to the next co_await and is not
        // resumed from there.
        StopTasks();
        steps->push_back("stopped");
        co_await NextFrame();
        steps->push_back("resumed");
    }
};

struct Tasks : EngineTest {
    Task<> AwaitWorker(Ref<Worker> worker) {
        try {
            steps.push_back(std::to_string(co_await worker->Count(.5f, &steps)));
        } catch (const TaskCancelled&) {
            steps.push_back("cancelled");
        }
    }
    Task<> Note(Completion<std::string> completion) { steps.push_back(co_await completion); }
    Task<> Sleep(float seconds, CancelToken token = {}) {
        steps.push_back(co_await Delay(seconds, token) == Wait::Done ? "done" : "cancelled");
    }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of milk");
    }

    std::vector<std::string> steps;
    Worker& worker = Scene().AddChild("worker").Add<Worker>();
};

TEST_F(Tasks, RunAtOnceAndResumeOnTheExactFrame) {
    Scene().Run(AwaitWorker(&worker));
    // Half a second is 30 frames; the result reaches the waiting task in the same frame in which
    // the delay ends.
    Frames(29);
    EXPECT_THAT(steps, ElementsAre("begin"));
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("begin", "worker", "7"));
    EXPECT_EQ(Scheduler::Current().TaskCount(), 0u);
}

TEST_F(Tasks, NeverResumeOnADestroyedObjectAndTellWhoeverAwaitsThem) {
    Scene().Run(AwaitWorker(&worker));
    worker.Run(Sleep(.5f));
    worker.GetNode().Destroy();
    Seconds(1);
    // The one "cancelled" comes from the waiter on the scene. The worker's own Sleep is dropped
    // without running on, so it adds nothing.
    EXPECT_THAT(steps, ElementsAre("begin", "cancelled"));
    EXPECT_EQ(Scheduler::Current().TaskCount(), 0u);
}

TEST_F(Tasks, CanStopThemselves) {
    worker.Run(worker.StopHalfway(&steps));
    Frames(5);
    EXPECT_THAT(steps, ElementsAre("stopped"));
}

TEST_F(Tasks, RenewingASourceCancelsOnlyTheOlderWait) {
    CancelSource source;
    // The second Renew cancels the token handed out by the first, and leaves its own valid.
    worker.Run(Sleep(1, source.Renew()));
    worker.Run(Sleep(1, source.Renew()));
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("cancelled"));
    Seconds(1);
    EXPECT_THAT(steps, ElementsAre("cancelled", "done"));
}

TEST_F(Tasks, ACompletionResumesItsLivingWaitersAtOnceAndOnlyOnce) {
    Completion<std::string> completion;
    worker.Run(Note(completion));
    Scene().Run(Note(completion));
    worker.GetNode().Destroy();
    Frames(1);
    completion.Set("first");
    completion.Set("second");
    // No frame runs after Set, so the living waiter was resumed inside it. The second value finds
    // nobody waiting.
    EXPECT_THAT(steps, ElementsAre("first"));
}

TEST_F(Tasks, WhenAllLastsAsLongAsTheSlowest) {
    Task<> all = WhenAll(Sleep(1), Sleep(.5f));
    Seconds(.9);
    EXPECT_FALSE(all.IsDone());
    Seconds(.1);
    EXPECT_TRUE(all.IsDone());
}

TEST_F(Tasks, AnErrorIsLoggedAndTheOthersGoOn) {
    worker.Run(Fail());
    // Due in the same frame as the failure, to show that the scheduler carries on past it.
    worker.Run(Sleep(0));
    Frames(1);
    EXPECT_TRUE(log.Has("out of milk"));
    EXPECT_THAT(steps, ElementsAre("done"));
}

}  // namespace
}  // namespace velvaro
