#include "libs/core/graph/task_node.h"

#include <fmt/format.h>

namespace brim::libs {
namespace {

std::shared_ptr<TaskNodeBase> Find(const std::string& identity, const NodeIndex& parents) {
    const auto found = parents.find(identity);
    if (found == parents.end()) {
        throw KeyNotFoundException(fmt::format("No task has the identity '{}'.", identity));
    }
    return found->second;
}

}  // namespace

Task<> WhenAllEnded(std::vector<AnyTask> tasks) {
    try {
        co_await WhenAll(tasks);
    } catch (const OperationCanceledException&) {
        if (const auto faulted = std::ranges::find_if(tasks, &AnyTask::IsFaulted); faulted != tasks.end()) {
            std::rethrow_exception(faulted->Error());
        }
        throw;
    }
}

void TaskNodeBase::BuildDependencies(const NodeIndex& parentNodes) {
    ResultParents.clear();
    for (const auto& [identity, handleResult] : NodeData->ResultParents) {
        ResultParents.push_back({Find(identity, parentNodes), handleResult});
    }
    SimpleParents.clear();
    for (const auto& identity : NodeData->SimpleParents) {
        SimpleParents.push_back(Find(identity, parentNodes));
    }
}

Task<NodeArguments> TaskNodeBase::GetArguments() {
    std::vector<AnyTask> waits;
    for (const auto& parent : SimpleParents) {
        waits.push_back(WaitFor(parent));
    }
    co_await WhenAllEnded(waits);

    std::vector<engine::Task<std::any>> values;
    for (const auto& parent : ResultParents) {
        values.push_back(ValueOf(parent));
    }
    co_await WhenAllEnded({values.begin(), values.end()});

    NodeArguments arguments;
    for (const auto& value : values) {
        arguments.push_back(value.Result());
    }
    co_return arguments;
}

Task<> TaskNodeBase::WaitFor(std::shared_ptr<TaskNodeBase> parent) {
    co_await parent->Task();
    ThrowIfStopRequested(CancellationToken);
}

Task<std::any> TaskNodeBase::ValueOf(NodeDependency parent) {
    std::any value;
    if (parent.HandleResult) {
        value = co_await parent.HandleResult(parent.Node->BoxedTask());
    } else {
        co_await parent.Node->Task();
        value = parent.Node->Result();
    }
    ThrowIfStopRequested(CancellationToken);
    co_return value;
}

void TaskNodeBase::LogStart() const {
    if (Log) {
        Log->Info("Starting task '" + NodeData->Name + "'...");
    }
}

void TaskNodeBase::LogCompletion(const PreciseStopwatch& stopwatch) const {
    if (Log) {
        Log->Info(fmt::format("Task '{0}' completed in '{1}'ms.", NodeData->Name, stopwatch.ElapsedMilliseconds()));
    }
}

}  // namespace brim::libs
