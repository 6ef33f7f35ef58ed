/*
 * Exercises the helpers that wrap tasks with cancellation, time limits, events, callbacks and a
 * queue. Most tests start a wrapper around something still open, then settle it, stop the token or
 * let time pass, and read the outcome. The order of those steps is often the point, since
 * whichever ending comes first must win and later ones must change nothing.
 */
#include <thread>

#include "engine/time/timer.h"
#include "libs/core/task_extensions.h"
#include "libs/core/task_queuer.h"
#include "libs/core/task_utils.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace testing;
using namespace TaskExtensions;
using namespace OperationResultExtensions;

struct TaskUtilitiesTest : test::ControllerTest {
    static constexpr auto kSecond = TimeSpan::FromSeconds(1);

    TaskCompletionSource<int> Work;
    std::stop_source Stop;
    std::exception_ptr Failure = std::make_exception_ptr(IOException("disk"));
};

TEST_F(TaskUtilitiesTest, EachWayOfEndingEarlyHasItsOwnOutcome) {
    const auto fast = WithFastCancellation(Work.GetTask(), Stop.get_token());
    const auto safe = WithSafeCancellation(Work.GetTask(), Stop.get_token(), 7);
    const auto timed = WithTimeout(Work.GetTask(), kSecond, Stop.get_token());
    // The four wrappers share Work and one token. Stopping the token runs this handler, which
    // makes Work itself fail. So aborted counts as cancelled yet carries the "disk" error, while
    // the others have let go of Work and end in their own way: cancelled, the given 7, or the
    // default 0.
    const auto aborted = WithCancellation(Work.GetTask(), Stop.get_token(), [&] { Work.TrySetException(Failure); });

    Stop.request_stop();
    Step();

    EXPECT_TRUE(fast.IsCanceled());
    EXPECT_EQ(safe.Result(), 7);
    EXPECT_EQ(timed.Result(), 0);
    EXPECT_TRUE(aborted.IsCanceled());
    EXPECT_EQ(MessageOf(aborted.Error()), "disk");
    EXPECT_THAT(Logged(frame::LogLevel::Warn), AllOf(SizeIs(3), Each(StartsWith("Task is faulted"))));

    // The token is already stopped here. A finished task still hands over its result through the
    // first wrapper, but the second puts the token above the result.
    EXPECT_EQ(WithFastCancellation(FromResult(1), Stop.get_token()).Result(), 1);
    EXPECT_TRUE(DontReturnIfCancelled(FromResult(1), Stop.get_token()).IsCanceled());
}

TEST_F(TaskUtilitiesTest, TimeOutsArriveThroughTheTask) {
    // A default time span is refused, but the error sits in the returned task; the call itself
    // does not throw.
    const auto invalid = WithTimeout(Work.GetTask(), {});
    EXPECT_TRUE(Is<ArgumentOutOfRangeException>(invalid.Error()));
    EXPECT_THROW(Await(WithTimeout(Work.GetTask(), kSecond)), TimeoutException);
    EXPECT_EQ(Await(WithTimeout(FromResult(3), kSecond)), 3);
}

TEST_F(TaskUtilitiesTest, RunUnwrapsTasksAndNeverStartsCancelledWork) {
    EXPECT_FALSE(Await(TaskUtils::Run([] { return main_thread::IsCurrent(); })));
    // The body returns a task, and a single Await yields 2, so Run hands back the inner task's
    // value and not a task within a task.
    EXPECT_EQ(Await(TaskUtils::Run([] { return FromResult(2); })), 2);

    Stop.request_stop();
    // FAIL would mark the test as failed if the body ever ran, so the exception alone is not what
    // proves that it never started.
    EXPECT_THROW(Await(TaskUtils::RunLong([] { FAIL(); }, Stop.get_token())), OperationCanceledException);
    EXPECT_THROW(Await(TaskUtils::Run([] { return CompletedTask(); }, Stop.get_token())), OperationCanceledException);
}

TEST_F(TaskUtilitiesTest, TheFirstOfEventAndTokenWinsAndTheEventIsLeft) {
    Event<int> raised;
    Event<> silent;
    const auto value = TaskUtils::FromEvent(raised, Stop.get_token());
    const auto result = TaskUtils::OperationResultFromEvent(raised, Stop.get_token());
    const auto cancelled = TaskUtils::FromEvent(silent, Stop.get_token());
    const auto cancelledResult = TaskUtils::OperationResultFromEvent(silent, Stop.get_token());
    const auto onlyToken = TaskUtils::FromCancellationToken(Stop.get_token());

    raised(1);
    // Both tasks on this event ended with 1, so the second raise and the later stop must leave
    // them alone. The stop then settles those on the silent event, and on either path the handler
    // has to be removed.
    raised(2);
    Stop.request_stop();

    EXPECT_EQ(value.Result(), 1);
    EXPECT_EQ(result.Result().Result(), 1);
    EXPECT_TRUE(cancelled.IsCanceled() && onlyToken.IsCanceled() && cancelledResult.Result().IsCancelled());
    EXPECT_FALSE(raised.HasSubscribers() || silent.HasSubscribers());
}

TEST_F(TaskUtilitiesTest, ACallbackEndsItsTaskOnceFromAnyThreadUnlessTheTokenCameFirst) {
    std::function<void()> callBack;
    const auto keep = [&](std::function<void()> done) { callBack = std::move(done); };
    const auto called = TaskUtils::FromCallback(keep, Stop.get_token());
    EXPECT_TRUE(called.IsPending());
    // The thread is joined before the stop is requested, which makes certain that the callback
    // came first. Calling it twice must be harmless.
    std::thread([&] {
        callBack();
        callBack();
    }).join();
    Stop.request_stop();
    EXPECT_TRUE(called.IsSucceeded());

    std::stop_source early;
    const auto cancelled = TaskUtils::FromCallback(keep, early.get_token());
    early.request_stop();
    callBack();
    EXPECT_TRUE(cancelled.IsCanceled());

    bool asked = false;
    // Even with a stopped token the function is still called, and its done() runs at once, but the
    // task ends cancelled all the same.
    const auto stoppedAlready = TaskUtils::FromCallback(
        [&](const std::function<void()>& done) {
            asked = true;
            done();
        },
        Stop.get_token());
    EXPECT_TRUE(asked && stoppedAlready.IsCanceled());
    EXPECT_TRUE(TaskUtils::FromCallback([](const std::function<void()>& done) { done(); }).IsSucceeded());
}

TEST_F(TaskUtilitiesTest, ASourceStopsWhenItsTaskSucceedsAndNeverWhenItFails) {
    const TaskCompletionSource<> succeeding, failing, cancelled;
    const auto onSuccess = TaskUtils::CancelOnTaskCompletedSource(succeeding.GetTask());
    const auto onFailure = TaskUtils::CancelOnTaskCompletedSource(failing.GetTask());
    const auto onCancel = TaskUtils::CancelOnTaskCompletedSource(cancelled.GetTask());
    Step();
    EXPECT_FALSE(onSuccess.stop_requested());

    succeeding.TrySetResult();
    failing.TrySetException(Failure);
    cancelled.TrySetCanceled();
    Step();
    EXPECT_TRUE(onSuccess.stop_requested());
    EXPECT_FALSE(onFailure.stop_requested() || onCancel.stop_requested());
    // The failure is reported on the console and the cancellation is not, so exactly one error is
    // expected.
    EXPECT_THAT(TakeConsoleErrors(), ElementsAre(HasSubstr("disk")));
    EXPECT_TRUE(TaskUtils::CancelOnTaskCompletedSource(CompletedTask()).stop_requested());
}

TEST_F(TaskUtilitiesTest, TheQueueGoesOnPastFailedAndCancelledJobs) {
    TaskQueuer queue(1);
    const auto failing = queue.PerformInQueue<int>([&] { return Work.GetTask(); });
    // With room for one job at a time, this one waits behind the open Work. The stop ends it at
    // once with the fallback -1, not the 1 of its body, while the job after it stays pending until
    // Work has failed.
    const auto withdrawn = queue.PerformInQueue<int>([] { return FromResult(1); }, Stop.get_token(), -1);
    const auto last = queue.PerformInQueue<int>([] { return FromResult(2); });

    Stop.request_stop();
    EXPECT_EQ(Await(withdrawn), -1);
    EXPECT_TRUE(last.IsPending());
    Work.TrySetException(Failure);
    EXPECT_EQ(Await(last), 2);
    EXPECT_THROW(failing.Result(), IOException);
}

TEST_F(TaskUtilitiesTest, ChainsStopAtTheFirstCancelledResult) {
    using Number = OperationResult<int>;
    const auto twice = [](int value) { return Number(value * 2); };
    const auto twiceLater = [](int value) { return FromResult(Number(value * 2)); };
    // The value goes from 1 to 2 in the later step and to 4 in the next. The first Result opens
    // the task, the second the operation result inside it.
    EXPECT_EQ(ThenIfCompleted(ThenIfCompleted(Number(1), twiceLater), twice).Result().Result(), 4);
    EXPECT_THROW(ThenIfCompleted(Number(), twice).Result(), InvalidOperationException);
    EXPECT_TRUE(ThenIfCompleted(Number(), twiceLater).Result().IsCancelled());

    // The empty function at the end would throw if called, so the search has to stop at 5, after
    // passing over the cancelled first attempt.
    const std::vector<std::function<Number()>> attempts{[] { return Number(); }, [] { return Number(5); }, nullptr};
    EXPECT_EQ(FirstCompletedOrDefault(attempts).Result(), 5);

    struct Lease {
        void Dispose() { ++Disposals; }
        int Disposals = 0;
    } lease;
    const TaskCompletionSource<Lease*> leasing;
    const auto dropped = WithExplicitCancellationAndDispose(AsOperationResult(leasing.GetTask()), Stop.get_token());
    Stop.request_stop();
    // The lease arrives after the caller has given up. Nobody else will receive it, so the wrapper
    // must dispose of it, and just once.
    leasing.TrySetResult(&lease);
    EXPECT_TRUE(dropped.Result().IsCancelled());
    EXPECT_EQ(lease.Disposals, 1);
}

TEST_F(TaskUtilitiesTest, NoAnimationHoldsUpItsFlowForLongerThanAllowed) {
    const auto limit = TimeSpan::FromSeconds(1);
    const auto dropped = TaskUtils::WrapAnimationWithTimer([] { return TaskCompletionSource<>().GetTask(); }, limit);
    const auto quick = TaskUtils::WrapAnimationWithTimer([] { return NextFrame(); }, limit);
    const auto failed =
        TaskUtils::WrapAnimationWithTimer([] { return FromException(std::make_exception_ptr(Exception())); }, limit);

    RunFor(0.9);
    // A failed animation counts as finished, so its exception does not break the flow. The one
    // that never ends is still pending at 0.9 seconds and is let go by 1.1, past the limit of 1.
    EXPECT_TRUE(quick.IsSucceeded() && failed.IsSucceeded() && dropped.IsPending());
    RunFor(0.2);
    EXPECT_TRUE(dropped.IsSucceeded());
}

}  // namespace
}  // namespace brim::libs
