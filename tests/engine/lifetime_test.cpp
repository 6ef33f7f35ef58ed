/*
 * Checks when asynchronous work ends and what it keeps alive until then. Coroutines, delays,
 * background work and events are started by hand, and the fixture's steps move the clock and the
 * main thread's queue, so each test can tell what happens at once from what needs another frame.
 * Several tests record their steps in a shared trail, whose order is the thing compared.
 */
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include <sched.h>

#include "engine/async/background.h"
#include "engine/async/cancellation.h"
#include "engine/core/scope_guard.h"
#include "engine/time/timer.h"
#include "support/engine_test.h"

namespace brim::engine {
namespace {

using namespace testing;
using LifetimeTest = test::EngineTest;
using Trail = std::vector<std::string>;

struct Worker : Object {
    explicit Worker(Trail& trail) : Steps(trail) {}

    Task<int> AddOne(Task<int> input) {
        // The guard runs when the coroutine's frame is destroyed, whether it finished or was
        // abandoned, so the trail shows both endings. It uses the worker, which must therefore
        // outlive the frame.
        const ScopeGuard leave([this] { Steps.push_back("inner left"); });
        co_return co_await input + 1;
    }
    Task<> Report(Task<int> input) {
        const ScopeGuard leave([this] { Steps.push_back("outer left"); });
        Steps.push_back(std::to_string(co_await AddOne(input)));
    }
    void Note(const std::string& text) { Steps.push_back(text); }

    Trail& Steps;
};

TEST_F(LifetimeTest, OwnerDroppedMidWaitLivesUntilItsCoroutineEnds) {
    Trail trail;
    const TaskCompletionSource<int> input;
    auto worker = std::make_shared<Worker>(trail);
    const std::weak_ptr watch = worker;
    // The exchange empties the local pointer, and the temporary dies with this statement. From
    // here the suspended coroutine alone keeps the worker alive.
    std::exchange(worker, nullptr)->Report(input.GetTask());
    EXPECT_FALSE(watch.expired());

    // The waiters resume inside this call, without a step: 41 goes in, AddOne leaves with 42, and
    // Report notes it before leaving itself.
    input.TrySetResult(41);

    EXPECT_THAT(trail, ElementsAre("inner left", "42", "outer left"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(LifetimeTest, HopelessWaitIsAbandonedBetweenFrames) {
    Trail trail;
    // The completion source is a temporary, so after this line nothing can complete the wait. The
    // coroutines are still left standing until the next step, and no number is ever noted.
    const auto report = std::make_shared<Worker>(trail)->Report(TaskCompletionSource<int>().GetTask());
    EXPECT_THAT(trail, IsEmpty());

    Step();

    EXPECT_THAT(trail, ElementsAre("inner left", "outer left"));
    EXPECT_TRUE(report.IsAbandoned());
}

TEST_F(LifetimeTest, ErrorsReachEveryWaiterOrElseTheConsole) {
    Trail trail;
    const auto worker = std::make_shared<Worker>(trail);
    const TaskCompletionSource<int> input;
    const auto watched = worker->AddOne(input.GetTask());
    // This task is dropped, so nobody can read its error and it goes to the console. The watched
    // one throws from Result and is not logged.
    worker->AddOne(input.GetTask());

    input.TrySetException(std::make_exception_ptr(FormatException("torn")));

    EXPECT_THROW(watched.Result(), FormatException);
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre("Unhandled FormatException: torn"));
}

TEST_F(LifetimeTest, DelaysEndOnTimeOrAtOnceWhenStopped) {
    std::stop_source stop;
    const LinkedStopSource linked{stop.get_token(), {}};
    const auto first = Delay(TimeSpan::FromSeconds(1)), second = Delay(TimeSpan::FromDays(7), linked.Token());
    const auto any = WhenAny({second, first});
    const auto all = WhenAll({second, first});
    // At 0.98 seconds the one-second delay is still running; the next frame carries it past.
    // WhenAny then gives 1, the position of `first` in its list, not the order of creation.
    RunFor(0.98);
    EXPECT_TRUE(any.IsPending());
    Step();
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_TRUE(all.IsPending());

    stop.request_stop();

    EXPECT_TRUE(second.IsCanceled());
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(LifetimeTest, BackgroundWorkComesBackOnALaterTurn) {
    const auto onMain = RunInBackground([] { return main_thread::IsCurrent(); });
    // The worker has finished by now, yet the task stays pending until the main thread takes a
    // turn.
    thread_pool::WaitUntilIdle(5000);
    EXPECT_TRUE(onMain.IsPending());
    EXPECT_FALSE(Await(onMain));
    EXPECT_THROW(Await(RunInBackground([] { throw IOException(); })), IOException);
}

// A run by hand moves the clock while a worker waits on the world outside, but not past the moment that the worker
// waits until before the worker has seen it come.
TEST_F(LifetimeTest, AWorkerWaitingUntilAMomentHoldsTheClockOnceItHasCome) {
    const auto until = game_clock::RealTime() + TimeSpan::FromSeconds(1);
    std::latch waiting(1);
    std::atomic<bool> seen = false;
    thread_pool::Post([&] {
        // Declared first, so it is destroyed last: the hold on the clock ends only after `seen` is
        // set. The latch makes sure that the hold exists before the test takes a step.
        const thread_pool::WaitingUntil wait(until);
        waiting.count_down();
        while (game_clock::RealTime() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        seen = true;
    });
    waiting.wait();
    HeldWorkers = [] { return std::size_t{1}; };
    Step(TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(seen);
    // The clock reaches 0.5 + 0.6 = 1.1 seconds, past the moment awaited. The step after it must
    // let the worker notice before moving on.
    Step(TimeSpan::FromSeconds(0.6));
    Step();
    EXPECT_TRUE(seen);
}

// A game held to some of the machine's cores counts only those, so its workers do not crowd them.
TEST_F(LifetimeTest, TheCoresCountedAreThoseTheGameMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    // Restores the mask even if an assertion returns early; otherwise later tests on this thread
    // would stay on one core.
    const ScopeGuard restore([&before] { sched_setaffinity(0, sizeof(before), &before); });
    cpu_set_t one;
    CPU_ZERO(&one);
    // Takes the first core already allowed, as core 0 may not be among them.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    EXPECT_EQ(thread_pool::Cores(), 1u);
}

// However soon a worker is done, its result waits for the next frame, so a loaded machine plays the same way.
TEST_F(LifetimeTest, BackgroundWorkDoneWithinAFrameComesBackInTheNext) {
    std::optional<Task<int>> answer;
    main_thread::Post([&answer] {
        answer = RunInBackground([] { return 42; });
        // Waiting inside the frame makes the worker finish before that frame ends, so a result
        // still pending afterwards was held back on purpose, not late.
        thread_pool::WaitUntilIdle(5000);
    });
    Step();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->IsPending());
    Step();
    EXPECT_EQ(answer->Result(), 42);
}

TEST_F(LifetimeTest, HandlersMayUnsubscribeDropOwnersAndDestroyTheSender) {
    Trail trail;
    auto event = std::make_unique<Event<const std::string&>>();
    auto doomed = std::make_shared<Worker>(trail);
    Worker stays(trail), removed(trail);
    // Added first, so it runs before the others and destroys the event in the middle of its own
    // call. The call still reaches `stays`, but skips the worker just released.
    event->Add(this, [&](const std::string&) {
        event->RemoveAll(this);
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Worker::Note);
    event->Add(&removed, &Worker::Note);
    event->Add(&stays, &Worker::Note);
    event->Remove(&removed, &Worker::Note);
    event->Remove(&removed, &Worker::Note);

    (*event)("heard");

    EXPECT_THAT(trail, ElementsAre("heard"));
}

TEST_F(LifetimeTest, WaitForAnEventEndsWithTheEventTheTokenOrTheSender) {
    std::stop_source stop;
    auto event = std::make_unique<Event<int>>();
    const auto raised = Next(*event), stopped = Next(*event, stop.get_token());
    stop.request_stop();
    (*event)(1);
    // Begun after the event was raised, so that call does not complete it; destroying the sender
    // abandons it without a step.
    const auto orphaned = Next(*event);
    event.reset();

    EXPECT_TRUE(raised.IsSucceeded());
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_TRUE(orphaned.IsAbandoned());
}

}  // namespace
}  // namespace brim::engine
