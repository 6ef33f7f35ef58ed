#pragma once

#include <initializer_list>

#include "libs/core/graph/task_node.h"

namespace brim::libs {

template <class... TDependences>
class TaskNodeBuilder;

using TaskNodes = std::vector<std::shared_ptr<TaskNodeBase>>;

// Collects nodes and wires them by their identities. To declare one through Node, see task_node_builder.h.
class TasksGraphBuilder {
public:
    TasksGraphBuilder() = default;
    TasksGraphBuilder(std::initializer_list<std::shared_ptr<TaskNodeBase>> nodes) : _nodes(nodes) {}

    // Declarations point back at their builder.
    TasksGraphBuilder(const TasksGraphBuilder&) = delete;
    TasksGraphBuilder& operator=(const TasksGraphBuilder&) = delete;

    TasksGraphBuilder& Add(std::shared_ptr<TaskNodeBase> node);

    // The node joins the graph only when it is given a body.
    TaskNodeBuilder<> Node(std::string name);

    TasksGraphBuilder& WithStartCancellation(std::stop_token token);

    // For the nodes added so far.
    TasksGraphBuilder& WithLogger(const frame::Logger& logger);

    // Throws ArgumentException for an identity that two nodes share, KeyNotFoundException for one that none has,
    // and InvalidOperationException for a cycle.
    const TaskNodes& Build();

private:
    TaskNodes _nodes;
    std::optional<std::stop_token> _cancellationToken;
};

// Adds its own nodes to a graph that another declares.
class IGraphBuilderExtender {
public:
    virtual ~IGraphBuilderExtender() = default;
    virtual void Register(TasksGraphBuilder& graphBuilder) = 0;
};

// Runs wired nodes, each as soon as its parents have ended. Main thread only.
class TasksGraph {
public:
    explicit TasksGraph(TaskNodes nodes) : _nodes(std::move(nodes)) {}
    virtual ~TasksGraph() = default;

    const TaskNodes& Nodes() const { return _nodes; }

    // Ends when every node has, with the first error if there is one. Throws if the start token has stopped.
    virtual Task<> RunAllTasks();

    // The error of every faulted node: a failure is listed again for each dependant that it brought down.
    AggregateException GetAggregateException() const;

private:
    TaskNodes _nodes;
};

}  // namespace brim::libs
