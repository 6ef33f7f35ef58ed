#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/error_details.h"
#include "engine/time/precise_stopwatch.h"
#include "frame/logging/logger.h"

namespace brim::libs {

class TaskNodeBase;
class TasksGraphBuilder;

// The values of a node's result parents, in declaration order. A parent without a value gives an empty one.
using NodeArguments = std::vector<std::any>;
using NodeIndex = std::map<std::string, std::shared_ptr<TaskNodeBase>>;

// Takes a parent's Task<T>, finished or not, and gives the value for the dependant. It can so make up for a failure.
using ResultHandler = std::function<Task<std::any>(std::any parentTask)>;

struct DependencyIdentity {
    std::string Identity;
    ResultHandler HandleResult;
};

struct NodeDependency {
    std::shared_ptr<TaskNodeBase> Node;
    ResultHandler HandleResult;
};

// The declaration of a node. Nothing is checked until the graph is built.
struct TaskNodeData {
    TaskNodeData(TasksGraphBuilder* graphBuilder, std::string name)
        : GraphBuilder(graphBuilder), Name(std::move(name)) {}

    void AddResultParent(DependencyIdentity dependency) { ResultParents.push_back(std::move(dependency)); }
    void AddResultParent(std::string id) { ResultParents.push_back({.Identity = std::move(id)}); }
    void AddResultParent(const std::type_info& type) { AddResultParent(QualifiedName(type)); }
    void AddSimpleParent(std::string id) { SimpleParents.push_back(std::move(id)); }

    template <class... Ts>
    void AddResultParents() {
        (AddResultParent(typeid(Ts)), ...);
    }

    TasksGraphBuilder* GraphBuilder;
    std::optional<std::string> Identity;  // Without one, nothing can depend on the node.
    std::string Name;
    std::vector<DependencyIdentity> ResultParents;
    std::vector<std::string> SimpleParents;  // Only waited for.
};

// Waits for all. Then a failure outranks a cancellation, and the first in the list outranks the others.
Task<> WhenAllEnded(std::vector<AnyTask> tasks);

// A step of a graph, whatever it yields. It runs once, when its task is first asked for. Once its token has stopped,
// asking throws OperationCanceledException, whether it has run or not. Without a logger it logs nothing.
class TaskNodeBase : public Object {
public:
    virtual AnyTask Task() = 0;

    // To be read once the task has ended.
    virtual std::any Result() = 0;

    void AddLogger(frame::Logger log) { Log = std::move(log); }
    void AddCancellationToken(std::stop_token token) { CancellationToken = std::move(token); }

    // Throws KeyNotFoundException for an identity that no node has.
    void BuildDependencies(const NodeIndex& parentNodes);

    // Asks for the result parents only once the simple ones have ended.
    engine::Task<NodeArguments> GetArguments();

    std::stop_token CancellationToken;
    std::optional<frame::Logger> Log;
    std::shared_ptr<TaskNodeData> NodeData;
    std::vector<NodeDependency> ResultParents;
    std::vector<std::shared_ptr<TaskNodeBase>> SimpleParents;

protected:
    explicit TaskNodeBase(std::shared_ptr<TaskNodeData> nodeData) : NodeData(std::move(nodeData)) {}

    // The task with its own type, as a result handler takes it.
    virtual std::any BoxedTask() = 0;

    void LogStart() const;
    void LogCompletion(const PreciseStopwatch& stopwatch) const;

private:
    engine::Task<> WaitFor(std::shared_ptr<TaskNodeBase> parent);
    engine::Task<std::any> ValueOf(NodeDependency parent);
};

template <class TResult = void>
class TaskNode : public TaskNodeBase {
public:
    // The body returns a TResult or a task of one.
    template <std::invocable<const NodeArguments&> TBody>
    TaskNode(TBody body, std::shared_ptr<TaskNodeData> nodeData) : TaskNodeBase(std::move(nodeData)) {
        if constexpr (std::derived_from<std::invoke_result_t<TBody&, const NodeArguments&>, AnyTask>) {
            _taskFactory = std::move(body);
        } else {
            _taskFactory = [body = std::move(body)](const NodeArguments& arguments) mutable {
                return CallAsTask(&body, &arguments);
            };
        }
    }

    engine::Task<TResult> ResultTask() {
        ThrowIfStopRequested(CancellationToken);
        if (!_task) {
            // The task exists before the run starts, since the run may lead to another request for it.
            const TaskCompletionSource<TResult> source;
            _task = source.GetTask();
            const auto run = GetTask();
            run.OnSettled([source, run] { source.TrySetFrom(run); });
        }
        return *_task;
    }

    AnyTask Task() override { return ResultTask(); }

    std::any Result() override {
        if constexpr (std::is_void_v<TResult>) {
            ThrowIfStopRequested(CancellationToken);
            return {};
        } else {
            return ResultTask().Result();
        }
    }

private:
    template <class TBody>
    static engine::Task<TResult> CallAsTask(TBody* body, const NodeArguments* arguments) {
        co_return (*body)(*arguments);
    }

    std::any BoxedTask() override { return ResultTask(); }

    engine::Task<TResult> GetTask() {
        const auto arguments = co_await GetArguments();
        LogStart();
        const PreciseStopwatch stopwatch;
        const auto body = _taskFactory(arguments);
        co_await AnyTask(body);
        LogCompletion(stopwatch);
        co_return body.Result();
    }

    std::function<engine::Task<TResult>(const NodeArguments&)> _taskFactory;
    std::optional<engine::Task<TResult>> _task;
};

}  // namespace brim::libs
