/*
 * Pins down how stopping and failing differ in three async helpers: guarded operations, an event
 * that waits for its handlers, and flows of steps. The tests hold work open with completion
 * sources, request the stop or finish the work in a chosen order, and then look at results,
 * recorded steps and log lines. The order of those calls is the point of each check, since a
 * failure before a stop is an error and one after it may count as a cancellation.
 */
#include "libs/core/async_event.h"
#include "libs/core/async_ops.h"
#include "libs/core/flow.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace testing;

struct AsyncExtrasTest : test::ControllerTest {
    std::function<void()> Note(std::string step) {
        return [this, step] { Steps.push_back(step); };
    }

    TaskCompletionSource<int> Work;
    std::stop_source Stop;
    std::string Order;
    std::vector<std::string> Steps;
    // One shared exception object, because the tests compare exception pointers, which are equal
    // only when they refer to the same exception.
    std::exception_ptr Failure = std::make_exception_ptr(IOException("disk"));
};

TEST_F(AsyncExtrasTest, OnlyAFailureAfterTheStopBecomesACancelledResult) {
    using namespace AsyncOps;
    const auto token = Stop.get_token();
    const TaskCompletionSource<> failing;
    // No stop has been requested yet, so the exception passes through to the caller.
    EXPECT_THROW(Try([]() -> int { throw IOException(); }, token), IOException);
    EXPECT_TRUE(Try([] { return TaskUtils::CancelledTask(); }, token).IsCanceled());
    EXPECT_FALSE(Await(TryOnBackgroundThread([] { return main_thread::IsCurrent(); }, token)).Result());

    const auto lenient = Try([&] { return Work.GetTask(); }, token);
    const auto strict = TryStrict([&] { return Work.GetTask(); }, token);
    const auto failed = Try([&] { return failing.GetTask(); }, token);
    // All three operations are already waiting, and the stop comes before their outcomes. Try
    // still hands over the finished 3, TryStrict drops it as cancelled, and the late failure
    // becomes a cancelled result.
    Stop.request_stop();
    Work.TrySetResult(3);
    failing.TrySetException(Failure);

    EXPECT_EQ(lenient.Result().Result(), 3);
    EXPECT_TRUE(strict.Result().IsCancelled());
    EXPECT_TRUE(failed.Result().IsCancelled());
    // With the token already stopped the function is not even called, which the empty string below
    // confirms.
    EXPECT_TRUE(Try([&] { return Order = "ran"; }, token).IsCancelled());
    EXPECT_EQ(Order, "");
}

TEST_F(AsyncExtrasTest, FireWaitsForEachHandlerOfItsSnapshotAndEndsAtAFailure) {
    AsyncEvent<std::string> event;
    TaskCompletionSource<> gate;
    const auto echo = event.Fired.Subscribe([&](std::string text) { return Order += text, CompletedTask(); });
    event.Fired.Subscribe([&](std::string) { return gate.GetTask(); });
    // The same handler now stands before and after the gate, so the text tells how far a firing
    // got.
    event.Fired.Subscribe(echo);

    const auto first = event.Fire("a");
    // Takes out the later of the two entries. The firing under way works on its snapshot and still
    // calls it, which gives the second "a".
    event.Fired.Unsubscribe(echo);
    EXPECT_EQ(Order, "a");
    // The handler reads the gate by reference, so a fresh source is put in place before the old
    // one completes; the next firing then waits on the new one.
    std::exchange(gate, {}).TrySetResult();
    EXPECT_TRUE(first.IsSucceeded());

    event.Fired.Subscribe(echo);
    gate.TrySetException(Failure);
    EXPECT_EQ(event.Fire("b").Error(), Failure);
    // The second firing adds "b" before the gate and fails there, so the echo after the gate does
    // not run.
    EXPECT_EQ(Order, "aab");
}

TEST_F(AsyncExtrasTest, AFlowThatIsStoppedCompletesAndOneWhoseStepFailsDoesNot) {
    const auto never = [&] { Order += "ran"; };
    const auto before = Logged().size();
    const auto inner = Flow({}, "in").WithVoid([] { throw FlowCanceledException("enough"); }).WithVoid(never);
    const TaskCompletionSource<> gate;
    const auto run = Flow(Stop.get_token(), "out")
                         .WithFlow(inner, "nested")
                         .WithTask([&] { return gate.GetTask(); })
                         .WithVoid(never)
                         .Run();
    Step(TimeSpan::FromMilliseconds(40));
    // The stop arrives while the second step waits. That step is allowed to complete, and the flow
    // sees the stop before the next one.
    Stop.request_stop();
    gate.TrySetResult();

    EXPECT_TRUE(run.IsSucceeded());
    // The span only points into this list, so the list must be a local that outlives the check.
    const auto lines = Logged();
    EXPECT_THAT(std::span(lines).subspan(before),
                ElementsAre("Flow 'out' started", "Flow 'out' step 'nested' started", "Flow 'in' started",
                            "Flow 'in' step 'Step #0' started", "Flow 'in' step 'Step #0' canceled after 0ms: enough",
                            "Flow 'in' completed after 0ms", "Flow 'out' step 'nested' completed after 0ms",
                            "Flow 'out' step 'Step #1' started", "Flow 'out' step 'Step #1' completed after 40ms",
                            "Flow 'out' canceled", "Flow 'out' completed after 40ms"));

    EXPECT_EQ(Flow({}, "bad").WithTask([&] { return FromException(Failure); }).WithVoid(never).Run().Error(), Failure);
    // The failed step is the last line logged: unlike a stopped flow, a failed one writes no
    // completed line.
    EXPECT_THAT(Logged().back(), StartsWith("Flow 'bad' step 'Step #0' failed after 0ms"));
    EXPECT_EQ(Order, "");
}

TEST_F(AsyncExtrasTest, AFlowEndsQuietlyWhenStoppedAndFailsWithItsStep) {
    const auto runWith = [this](std::function<void()> middle, std::stop_token token = {}) {
        return Flow(token).WithVoid(Note("first")).WithVoid(std::move(middle)).WithVoid(Note("last")).Run();
    };
    std::stop_source stop;
    Await(runWith([&stop] { stop.request_stop(); }, stop.get_token()));
    Await(runWith([] { throw FlowCanceledException("enough"); }));
    EXPECT_THROW(Await(runWith([] { throw IOException("broken"); })), IOException);
    Await(runWith([] {}));
    // Four runs each record their first step, and only the one left undisturbed reaches its last.
    EXPECT_THAT(Steps, ElementsAre("first", "first", "first", "first", "last"));
}

}  // namespace
}  // namespace brim::libs
