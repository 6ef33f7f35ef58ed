/*
 * Builds small graphs of named nodes and checks the order they run in, the arguments they receive
 * and how failure and cancellation spread. A node finds its parent by the type it produces or by
 * an identity, and Build checks the links before a run. Bodies leave traces in Order or Steps,
 * while Work holds a node open until the test settles it.
 */
#include "engine/time/timer.h"
#include "libs/core/graph/task_node_builder.h"
#include "libs/core/task_utils.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using namespace testing;

struct TaskGraphTest : test::ControllerTest {
    TasksGraphBuilder Builder;
    TaskCompletionSource<int> Work;
    std::stop_source Stop;
    std::string Order;
    // Kept as one pointer because exception_ptr compares by identity: the tests can tell that this
    // very exception came through, not merely one like it.
    std::exception_ptr Failure = std::make_exception_ptr(IOException("disk"));

    std::function<void()> Note(std::string step) {
        return [this, step] { Steps.push_back(step); };
    }

    std::vector<std::string> Steps;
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

    // The graph object is a temporary and is gone after this statement, with root still waiting on
    // Work. The run has to keep alive whatever it needs.
    const auto all = TasksGraph(Builder.WithLogger(frame::LogManager::GetLogger("Graph")).Build()).RunAllTasks();
    // Root is still open while these 30 ms pass, which is the duration the log must report for it.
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
    // Root and victim contribute the same exception, as a dependant takes over its parent's
    // failure. The third is from mistyped, which asks for an int where "text" gives a string. The
    // cancelled node adds no entry beside real failures.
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
    // The token is still stopped, so a second run throws from the call itself instead of returning
    // a cancelled task.
    EXPECT_THROW(graph.RunAllTasks(), OperationCanceledException);
    EXPECT_THAT(graph.GetAggregateException().InnerExceptions, SizeIs(2));
}

TEST_F(TaskGraphTest, TwoProducersOfOneTypeNeedIdentities) {
    Builder.Node("first").Result([] { return 1; });
    const auto second = Builder.Node("second");
    second.Result([] { return 2; });
    EXPECT_THROW(Builder.Build(), ArgumentException);
    // The node handle still acts on the builder after a refused Build, so naming one of the two
    // int producers is enough for the next Build to pass.
    second.Identity("other");
    EXPECT_THAT(Builder.Build(), SizeIs(2));
}

TEST_F(TaskGraphTest, ANodeRunsOnceAfterItsParentsAndWithTheirValues) {
    TasksGraphBuilder graph;
    // DependsOn with only an identity sets the order and passes no argument, so the body takes two
    // values for its three parents.
    graph.Node("show").DependsOn("pause").DependsOn<int>().DependsOn<double>().Result(
        [this](int whole, double half) { Steps.push_back(fmt::format("{} {}", whole, half)); });
    graph.Node("halve").DependsOn<int>().Result([](int whole) { return whole / 2.0; });
    graph.Node("count").Result([this] {
        Steps.push_back("count");
        return 5;
    });
    graph.Node("pause").Identity("pause").Result([] { return Delay(TimeSpan::FromSeconds(1)); });

    const auto run = TasksGraph(graph.Build()).RunAllTasks();
    RunFor(0.5);
    EXPECT_THAT(Steps, ElementsAre("count"));
    Await(run);
    EXPECT_THAT(Steps, ElementsAre("count", "5 2.5"));
}

TEST_F(TaskGraphTest, AFailedNodeTakesOnlyItsDependantsDown) {
    TasksGraphBuilder builder;
    // The return type must be written out: a lambda that only throws would deduce void, and
    // dependant would find no producer of int.
    builder.Node("broken").Result([]() -> int { throw IOException("broken"); });
    builder.Node("dependant").DependsOn<int>().Result([this](int) { Steps.push_back("dependant"); });
    builder.Node("bystander").Result(Note("bystander"));

    EXPECT_THROW(Await(TasksGraph(builder.Build()).RunAllTasks()), IOException);
    EXPECT_THAT(Steps, ElementsAre("bystander"));
}

TEST_F(TaskGraphTest, AGraphWithACycleOrAMissingParentIsRefused) {
    TasksGraphBuilder graph;
    graph.Node("hen").Identity("hen").DependsOn("egg").Result([] {});
    EXPECT_THROW(graph.Build(), KeyNotFoundException);
    // Adding the missing parent closes the circle hen, egg, hen, so the same builder now fails for
    // another reason.
    graph.Node("egg").Identity("egg").DependsOn("hen").Result([] {});
    EXPECT_THROW(graph.Build(), InvalidOperationException);
}

}  // namespace
}  // namespace brim::libs
