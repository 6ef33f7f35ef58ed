#include "libs/core/async_event.h"
#include "libs/core/async_ops.h"
#include "libs/core/flow.h"
#include "libs/core/graph/task_node_builder.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace testing;

struct TaskGraphTest : test::ControllerTest {
    TasksGraphBuilder Builder;
    TaskCompletionSource<int> Work;
    std::stop_source Stop;
    std::string Order;
    std::exception_ptr Failure = std::make_exception_ptr(IOException("disk"));
};

TEST_F(TaskGraphTest, ADiamondRunsEachNodeOnceWithArgumentsInDeclarationOrder) {
    Builder.Node("sum").DependsOn<double, std::string, char>().Result(
        [&](double half, std::string text, char mark) { Order += fmt::format("{}{}{}", half, mark, text); });
    Builder.Node("text").DependsOn<int>().Result([](int n) { return FromResult(std::to_string(n)); });
    Builder.Node("half").DependsOn<int>().DependsOn("gate").Result([](int n) { return n / 2.0; });
    Builder.Node("mark")
        .With<char>("slow", [] { return FromResult('|'); })
        .DependsOn<std::shared_ptr<int>>("gate")
        .Result([](char mark, std::shared_ptr<int> none) { return none ? '?' : mark; });
    Builder.Node("gate").Identity("gate").Result([&] { Order += "gate "; });
    Builder.Node("root").Result([&] { return Order += "root ", Work.GetTask(); });

    const auto all = TasksGraph(Builder.WithLogger(frame::LogManager::GetLogger("Graph")).Build()).RunAllTasks();
    Step(TimeSpan::FromMilliseconds(30));
    Work.TrySetResult(5);

    EXPECT_TRUE(all.IsSucceeded());
    EXPECT_EQ(Order, "gate root 2.5|5");
    EXPECT_THAT(Logged(), IsSupersetOf({"Starting task 'root'...", "Task 'root' completed in '30'ms."}));
}

TEST_F(TaskGraphTest, AFailureOutranksACancellationAndSparesOnlyADependantWithAHandler) {
    Builder.Node("cancelled").Result([] { return TaskUtils::CancelledTask(); });
    Builder.Node("root").Result([&] { return Work.GetTask(); });
    Builder.Node("victim").DependsOn<int>().Result([&](int) { Order += "victim"; });
    Builder.Node("spared")
        .DependsOn<int>([](Task<int> parent) -> Task<int> {
            co_await WhenAny({parent});
            co_return -1;
        })
        .Result([&](int n) { Order += std::to_string(n); });
    Builder.Node("text").Identity("text").Result([] { return std::string(); });
    Builder.Node("mistyped").DependsOn<int>("text").Result([](int) {});
    TasksGraph graph(Builder.Build());

    const auto all = graph.RunAllTasks();
    EXPECT_TRUE(all.IsPending());
    Work.TrySetException(Failure);

    EXPECT_EQ(all.Error(), Failure);
    EXPECT_EQ(Order, "-1");
    EXPECT_THAT(graph.GetAggregateException().InnerExceptions,
                ElementsAre(Failure, Failure, Truly(Is<std::bad_any_cast>)));
}

TEST_F(TaskGraphTest, TheStartTokenLetsBodiesFinishButStartsNoMore) {
    Builder.Node("root").Result([&] { return Work.GetTask(); });
    Builder.Node("next").DependsOn<int>().Result([&](int) { Order += "next"; });
    TasksGraph graph(Builder.WithStartCancellation(Stop.get_token()).Build());
    const auto all = graph.RunAllTasks();
    Stop.request_stop();
    EXPECT_TRUE(all.IsPending());
    Work.TrySetResult(1);

    EXPECT_TRUE(all.IsCanceled());
    EXPECT_EQ(Order, "");
    EXPECT_THROW(graph.RunAllTasks(), OperationCanceledException);
    EXPECT_THAT(graph.GetAggregateException().InnerExceptions, SizeIs(2));
}

TEST_F(TaskGraphTest, TwoProducersOfOneTypeNeedIdentities) {
    Builder.Node("first").Result([] { return 1; });
    const auto second = Builder.Node("second");
    second.Result([] { return 2; });
    EXPECT_THROW(Builder.Build(), ArgumentException);
    second.Identity("other");
    EXPECT_THAT(Builder.Build(), SizeIs(2));
}

using AsyncExtrasTest = TaskGraphTest;

TEST_F(AsyncExtrasTest, OnlyAFailureAfterTheStopBecomesACancelledResult) {
    using namespace AsyncOps;
    const auto token = Stop.get_token();
    const TaskCompletionSource<> failing;
    EXPECT_THROW(Try([]() -> int { throw IOException(); }, token), IOException);
    EXPECT_TRUE(Try([] { return TaskUtils::CancelledTask(); }, token).IsCanceled());
    EXPECT_FALSE(Await(TryOnBackgroundThread([] { return main_thread::IsCurrent(); }, token)).Result());

    const auto lenient = Try([&] { return Work.GetTask(); }, token);
    const auto strict = TryStrict([&] { return Work.GetTask(); }, token);
    const auto failed = Try([&] { return failing.GetTask(); }, token);
    Stop.request_stop();
    Work.TrySetResult(3);
    failing.TrySetException(Failure);

    EXPECT_EQ(lenient.Result().Result(), 3);
    EXPECT_TRUE(strict.Result().IsCancelled());
    EXPECT_TRUE(failed.Result().IsCancelled());
    EXPECT_TRUE(Try([&] { return Order = "ran"; }, token).IsCancelled());
    EXPECT_EQ(Order, "");
}

TEST_F(AsyncExtrasTest, FireWaitsForEachHandlerOfItsSnapshotAndEndsAtAFailure) {
    AsyncEvent<std::string> event;
    TaskCompletionSource<> gate;
    const auto echo = event.Fired.Subscribe([&](std::string text) { return Order += text, CompletedTask(); });
    event.Fired.Subscribe([&](std::string) { return gate.GetTask(); });
    event.Fired.Subscribe(echo);

    const auto first = event.Fire("a");
    event.Fired.Unsubscribe(echo);
    EXPECT_EQ(Order, "a");
    std::exchange(gate, {}).TrySetResult();
    EXPECT_TRUE(first.IsSucceeded());

    event.Fired.Subscribe(echo);
    gate.TrySetException(Failure);
    EXPECT_EQ(event.Fire("b").Error(), Failure);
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
    Stop.request_stop();
    gate.TrySetResult();

    EXPECT_TRUE(run.IsSucceeded());
    const auto lines = Logged();
    EXPECT_THAT(std::span(lines).subspan(before),
                ElementsAre("Flow 'out' started", "Flow 'out' step 'nested' started", "Flow 'in' started",
                            "Flow 'in' step 'Step #0' started", "Flow 'in' step 'Step #0' canceled after 0ms: enough",
                            "Flow 'in' completed after 0ms", "Flow 'out' step 'nested' completed after 0ms",
                            "Flow 'out' step 'Step #1' started", "Flow 'out' step 'Step #1' completed after 40ms",
                            "Flow 'out' canceled", "Flow 'out' completed after 40ms"));

    EXPECT_EQ(Flow({}, "bad").WithTask([&] { return FromException(Failure); }).WithVoid(never).Run().Error(), Failure);
    EXPECT_THAT(Logged().back(), StartsWith("Flow 'bad' step 'Step #0' failed after 0ms"));
    EXPECT_EQ(Order, "");
}

}  // namespace
}  // namespace brim::libs
