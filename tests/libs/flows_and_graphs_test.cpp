/*
 * Pins down how a sequence of steps and a graph of tasks end: complete, stopped early, failed or
 * refused when built. Graph nodes receive values by type and wait for named parents by identity.
 * Steps records what ran and in which order, and it keeps growing over several runs within one
 * test.
 */
#include "engine/time/timer.h"
#include "libs/core/flow.h"
#include "libs/core/graph/task_node_builder.h"
#include "support/controller_test.h"

namespace brim::libs {
namespace {

using testing::ElementsAre;

class FlowsAndGraphs : public test::ControllerTest {
protected:
    std::function<void()> Note(std::string step) {
        // The callback holds the fixture by pointer and the text by copy, so it may run later but
        // not after the test.
        return [this, step] { Steps.push_back(step); };
    }

    std::vector<std::string> Steps;
};

TEST_F(FlowsAndGraphs, AFlowEndsQuietlyWhenStoppedAndFailsWithItsStep) {
    const auto runWith = [this](std::function<void()> middle, std::stop_token token = {}) {
        return Flow(token).WithVoid(Note("first")).WithVoid(std::move(middle)).WithVoid(Note("last")).Run();
    };
    std::stop_source stop;
    // The stop request arrives during the middle step, so "last" is skipped and the wait still
    // ends without an exception. FlowCanceledException has the same effect, while any other error
    // comes out.
    Await(runWith([&stop] { stop.request_stop(); }, stop.get_token()));
    Await(runWith([] { throw FlowCanceledException("enough"); }));
    EXPECT_THROW(Await(runWith([] { throw IOException("broken"); })), IOException);
    Await(runWith([] {}));
    // The first three runs get no further than "first"; the fourth adds both steps.
    EXPECT_THAT(Steps, ElementsAre("first", "first", "first", "first", "last"));
}

TEST_F(FlowsAndGraphs, ANodeRunsOnceAfterItsParentsAndWithTheirValues) {
    TasksGraphBuilder graph;
    // The nodes are declared before their parents, so the order of running comes from the links:
    // count gives 5, halve makes 2.5 of it, and show takes both.
    graph.Node("show").DependsOn("pause").DependsOn<int>().DependsOn<double>().Result(
        [this](int whole, double half) { Steps.push_back(fmt::format("{} {}", whole, half)); });
    graph.Node("halve").DependsOn<int>().Result([](int whole) { return whole / 2.0; });
    graph.Node("count").Result([this] {
        Steps.push_back("count");
        return 5;
    });
    graph.Node("pause").Identity("pause").Result([] { return Delay(TimeSpan::FromSeconds(1)); });

    const auto run = TasksGraph(graph.Build()).RunAllTasks();
    // The one-second pause is still running, so show has to wait. Two nodes need the int, but
    // count ran once.
    RunFor(0.5);
    EXPECT_THAT(Steps, ElementsAre("count"));
    Await(run);
    EXPECT_THAT(Steps, ElementsAre("count", "5 2.5"));
}

TEST_F(FlowsAndGraphs, AFailedNodeTakesOnlyItsDependantsDown) {
    TasksGraphBuilder builder;
    // The return type is spelled out because a body that only throws would count as void, and the
    // dependant finds its parent by the type int.
    builder.Node("broken").Result([]() -> int { throw IOException("broken"); });
    builder.Node("dependant").DependsOn<int>().Result([this](int) { Steps.push_back("dependant"); });
    builder.Node("bystander").Result(Note("bystander"));

    EXPECT_THROW(Await(TasksGraph(builder.Build()).RunAllTasks()), IOException);
    EXPECT_THAT(Steps, ElementsAre("bystander"));
}

TEST_F(FlowsAndGraphs, AGraphWithACycleOrAMissingParentIsRefused) {
    TasksGraphBuilder graph;
    graph.Node("hen").Identity("hen").DependsOn("egg").Result([] {});
    EXPECT_THROW(graph.Build(), KeyNotFoundException);
    // The failed build leaves the builder usable. Now both names are known but wait for each
    // other, which is a different error.
    graph.Node("egg").Identity("egg").DependsOn("hen").Result([] {});
    EXPECT_THROW(graph.Build(), InvalidOperationException);
}

}  // namespace
}  // namespace brim::libs
