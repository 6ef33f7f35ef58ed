/*
 * Runs waits, coroutines and a worker thread frame by frame and checks when they finish and what
 * they report. The two coroutines below feed the routine tests, which drive them with Step or
 * RunFor and then read the state, value or error. The last test holds a real thread on a latch, so
 * there the order of releasing, stepping and waiting matters.
 */
#include <latch>

#include "engine/anim/clip_player.h"
#include "frame/scene/mu_scene_helper.h"
#include "libs/studio/threaded_task.h"
#include "libs/studio/yields.h"
#include "support/engine_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using StudioRoutinesTest = test::EngineTest;
using frame::MuSceneHelper::HelperSceneObject;

// The wait is taken by value, so the coroutine frame keeps its own copy across suspensions. The
// value 5 is yielded only after the wait has ended.
Routine FiveAfter(Yielded wait) {
    co_yield wait;
    co_yield YieldValue(5);
}

Routine Failing() {
    // The unreachable co_return makes this a coroutine. Without it the exception would leave at
    // the call itself instead of being kept by the routine.
    throw IOException("disk");
    co_return;
}

TEST_F(StudioRoutinesTest, APauseReachesTheNestedWaitAndTheValueComesAfterCompletion) {
    const auto wait = std::make_shared<WaitForTime>(1);
    const auto routine = HelperSceneObject()->StartMurraRoutine<int>(FiveAfter(wait));
    std::string trail;
    routine->Completed.Add(this, [&] { trail += "completed "; });
    routine->GotValue.Add(this, [&](int value) { trail += std::to_string(value); });

    Step();
    routine->Pause();
    // Runs longer than the 1-second wait, so a nested wait that ignored the pause would have
    // finished here.
    RunFor(2);
    EXPECT_EQ(wait->State(), frame::YieldStateType::Paused);
    EXPECT_EQ(trail, "");

    routine->Resume();
    Step();
    Step();
    EXPECT_EQ(trail, "completed 5");
}

TEST_F(StudioRoutinesTest, AFailingRoutineKeepsItsErrorAndCostsItsNeighbourNoStep) {
    const auto failing = HelperSceneObject()->StartMurraRoutine<int>(Failing());
    const auto counting = HelperSceneObject()->StartMurraRoutine(FiveAfter(std::make_shared<WaitForFrameCount>(3)));

    int frames = 0;
    for (; counting->State() == frame::YieldStateType::Running; ++frames) {
        Step();
    }

    // The expected total is 6, of which the counted wait takes 3. A step lost to the failing
    // neighbour would make it 7.
    EXPECT_EQ(frames, 1 + 3 + 1 + 1);
    EXPECT_EQ(failing->State(), frame::YieldStateType::CaughtException);
    EXPECT_THROW(failing->Value(), IOException);
    // The single message comes from asking for the value; the failure itself adds no other.
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("MuYieldInstruction<int>: Tried accessing value")));
}

TEST_F(StudioRoutinesTest, AnAnimationWaitLastsExactlyAsLongAsTheClipPlays) {
    const auto player = Scenes::ActiveRoot().AddChild("animated").Add<ClipPlayer>();
    player->AddClip("open", {.Length = 1});
    WaitForAnimationStopPlaying idle(player);
    EXPECT_FALSE(idle.Advance());
    EXPECT_EQ(idle.State(), frame::YieldStateType::Finished);

    player->Play("open");
    WaitForAnimationStopPlaying playing(player);
    int steps = 0;
    // Four steps of 250 ms cover the 1-second clip, and the fifth Advance returns false. The limit
    // of 10 ends the loop if the wait never does.
    for (; steps < 10 && playing.Advance(); ++steps) {
        Step(TimeSpan::FromMilliseconds(250));
    }
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(playing.State(), frame::YieldStateType::Finished);
}

TEST_F(StudioRoutinesTest, AWorkerThatOutlivesItsTimeOutSettlesNothing) {
    const auto release = std::make_shared<std::latch>(1);
    // The lambda holds its own share of the latch, so the latch lives as long as the worker may
    // need it.
    const auto task = std::make_shared<ThreadedTask<int>>([release] { return release->wait(), 1; }, true);
    const Promise<int> late;
    const auto outcome = late.AsTask();
    // The worker is blocked until count_down, so a step that waited for it would never return. The
    // flag goes back on once the latch is released.
    WaitsForWorkers = false;

    task->Run(late, 0.5f);
    EXPECT_THROW(task->Run(late, 1), InvalidOperationException);
    RunFor(0.9);
    // The limit is 0.5 seconds, yet the promise is still pending at 0.9, so callers can't rely on
    // the exact moment of a timeout.
    EXPECT_TRUE(outcome.IsPending());
    RunFor(0.2);
    release->count_down();
    WaitsForWorkers = true;
    Step();
    EXPECT_EQ(MessageOf(outcome.Error()), "Threaded task timed out.");
    EXPECT_FALSE(task->Result());

    const Promise<int> again;
    // The same task can run again with a new promise. The latch is already at zero, so the worker
    // returns at once.
    task->Run(again, 1);
    EXPECT_EQ(Await(again.AsTask()), 1);
}

}  // namespace
}  // namespace brim::libs
