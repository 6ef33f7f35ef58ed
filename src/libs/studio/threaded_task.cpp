/*
 * Carries results from worker threads back to the main thread. ThreadedTask::Run hands its work to
 * PollThreadedWork, whose routine checks it each frame and calls settle once, with the outcome or
 * a time-out. A task that asks for it then settles its promise through the action queue, which the
 * helper object's frame event drains.
 */
#include "libs/studio/threaded_task.h"

#include <deque>

#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "frame/scene/mu_scene_helper.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {
namespace {

constexpr float kMinTimeout = 1;
constexpr float kMaxTimeout = 100;

struct ActionQueue : Object {
    std::deque<std::function<void()>> Actions;
};

Routine Poll(AnyTask work, float timeout, std::function<void(std::exception_ptr)> settle) {
    const auto deadline = game_clock::RealTime() + TimeSpan::FromSeconds(std::clamp(timeout, kMinTimeout, kMaxTimeout));
    while (work.IsPending()) {
        // Checked only while the work is pending, so a result that is ready on a late frame still
        // counts, even past the deadline.
        if (game_clock::RealTime() >= deadline) {
            work.OnSettled([work] { work.Error(); });  // A late failure is dropped like a late result.
            settle(std::make_exception_ptr(TimeoutException("Threaded task timed out.")));
            co_return;
        }
        co_yield nullptr;
    }
    settle(work.Error());
}

}  // namespace

void ThreadUtil::CallOnMainThread(std::function<void()> action) {
    if (!action) {
        return;
    }
    auto& queue = PerRun<ActionQueue>();
    queue.Actions.push_back(std::move(action));
    // Anew each time, as the helper may have been replaced or cleaned up since.
    auto& everyFrame = frame::MuSceneHelper::HelperSceneObject()->OnUpdateFrame;
    // Removing the old handler first leaves one subscription per queue, however many actions are
    // added.
    everyFrame.RemoveAll(&queue);
    everyFrame.Add(&queue, OnUpdateFrame);
}

void ThreadUtil::OnUpdateFrame() {
    auto& actions = PerRun<ActionQueue>().Actions;
    while (!actions.empty()) {
        // Taken off the queue before it runs, because the action may add others. The loop also
        // runs those, so an action that always queues itself again would never let the frame end.
        const auto action = std::move(actions.front());
        actions.pop_front();
        frame::SafeInvoke(action);
    }
}

RoutineHandle detail::PollThreadedWork(AnyTask work, float timeout, std::function<void(std::exception_ptr)> settle) {
    return StartRoutine(*frame::MuSceneHelper::HelperSceneObject(), Poll(std::move(work), timeout, std::move(settle)));
}

}  // namespace brim::libs
