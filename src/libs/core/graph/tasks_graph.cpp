#include "libs/core/graph/tasks_graph.h"

#include <fmt/format.h>

#include "libs/core/graph/task_node_builder.h"

namespace brim::libs {
namespace {

// Looks at the declarations, before wiring: nodes that were wired in a ring would keep each other alive.
class CycleCheck {
public:
    explicit CycleCheck(const NodeIndex& index) : _index(index) {}

    void Visit(const std::string& identity) {
        const auto node = _index.find(identity);
        if (node == _index.end() || _cleared.contains(identity)) {
            return;
        }
        const auto& data = *node->second->NodeData;
        if (!_entered.insert(identity).second) {
            throw InvalidOperationException(fmt::format("Task '{}' depends on itself.", data.Name));
        }
        for (const auto& parent : data.ResultParents) {
            Visit(parent.Identity);
        }
        for (const auto& parent : data.SimpleParents) {
            Visit(parent);
        }
        _cleared.insert(identity);
    }

private:
    const NodeIndex& _index;
    std::set<std::string> _entered;
    std::set<std::string> _cleared;
};

}  // namespace

TasksGraphBuilder& TasksGraphBuilder::Add(std::shared_ptr<TaskNodeBase> node) {
    _nodes.push_back(std::move(node));
    return *this;
}

TaskNodeBuilder<> TasksGraphBuilder::Node(std::string name) {
    return TaskNodeBuilder<>(std::make_shared<TaskNodeData>(this, std::move(name)));
}

TasksGraphBuilder& TasksGraphBuilder::WithStartCancellation(std::stop_token token) {
    _cancellationToken = std::move(token);
    return *this;
}

TasksGraphBuilder& TasksGraphBuilder::WithLogger(const frame::Logger& logger) {
    for (const auto& node : _nodes) {
        node->AddLogger(logger);
    }
    return *this;
}

const TaskNodes& TasksGraphBuilder::Build() {
    NodeIndex index;
    for (const auto& node : _nodes) {
        if (const auto& identity = node->NodeData->Identity; identity && !index.emplace(*identity, node).second) {
            throw ArgumentException(fmt::format("Two tasks have the identity '{}'.", *identity));
        }
    }
    CycleCheck cycles(index);
    for (const auto& [identity, node] : index) {
        cycles.Visit(identity);
    }
    for (const auto& node : _nodes) {
        node->BuildDependencies(index);
        if (_cancellationToken) {
            node->AddCancellationToken(*_cancellationToken);
        }
    }
    return _nodes;
}

Task<> TasksGraph::RunAllTasks() {
    std::vector<AnyTask> tasks;
    for (const auto& node : _nodes) {
        tasks.push_back(node->Task());
    }
    return WhenAllEnded(std::move(tasks));
}

AggregateException TasksGraph::GetAggregateException() const {
    std::vector<std::exception_ptr> errors;
    for (const auto& node : _nodes) {
        try {
            if (const auto task = node->Task(); task.IsFaulted()) {
                errors.push_back(task.Error());
            }
        } catch (...) {
            errors.push_back(std::current_exception());
        }
    }
    return AggregateException(std::move(errors));
}

}  // namespace brim::libs
