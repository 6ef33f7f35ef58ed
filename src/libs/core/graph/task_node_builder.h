#pragma once

#include <utility>

#include "libs/core/graph/tasks_graph.h"

namespace brim::libs {
namespace detail {

// What a body gives, whether at once or through a task.
template <class T>
struct BodyValue : std::type_identity<T> {};
template <class T>
struct BodyValue<Task<T>> : std::type_identity<T> {};

// No value passes as an empty pointer or optional. Any other mismatch throws std::bad_any_cast.
template <class T>
T CastArgument(const std::any& value) {
    if constexpr (requires(T nullable) { *nullable, static_cast<bool>(nullable); }) {
        if (!value.has_value()) {
            return T();
        }
    }
    return std::any_cast<T>(value);
}

template <class T>
Task<std::any> Boxed(Task<T> task) {
    co_return std::any(co_await task);
}

}  // namespace detail

// Declares one node. Each typed DependsOn adds a parameter to the body, and Result gives the body and adds the node.
// A node that yields a value is known by that value's type, unless it is given an identity:
//
//     graph.Node("settings").Result([] { return LoadSettings(); });
//     graph.Node("world").DependsOn<Settings>().Result([](Settings settings) { return BuildWorld(settings); });
//
// Copies of a builder share the declaration.
template <class... TDependences>
class TaskNodeBuilder {
    static constexpr std::size_t kArity = sizeof...(TDependences);

    template <class TNext>
    using Next = TaskNodeBuilder<TDependences..., TNext>;

    template <class TBody>
    using Returned = std::invoke_result_t<TBody&, TDependences...>;

public:
    explicit TaskNodeBuilder(std::shared_ptr<TaskNodeData> nodeData) : _nodeData(std::move(nodeData)) {}

    TaskNodeBuilder Identity(std::string identity) const {
        _nodeData->Identity = std::move(identity);
        return *this;
    }

    // Only waits for the node; it adds no parameter.
    TaskNodeBuilder DependsOn(std::string identity) const
        requires(kArity <= 3)
    {
        _nodeData->AddSimpleParent(std::move(identity));
        return *this;
    }

    template <class TNext>
        requires(kArity <= 3)
    Next<TNext> DependsOn(const std::optional<std::string>& identity = {}) const {
        _nodeData->AddResultParent(identity.value_or(QualifiedName(typeid(TNext))));
        return Next<TNext>(_nodeData);
    }

    // The parent's task goes through `resultHandling`, which may turn its failure into a value.
    template <class TNext>
        requires(kArity <= 3)
    Next<TNext> DependsOn(std::function<Task<TNext>(Task<TNext>)> resultHandling) const {
        const auto handle = [resultHandling = std::move(resultHandling)](const std::any& parentTask) {
            return detail::Boxed(resultHandling(std::any_cast<Task<TNext>>(parentTask)));
        };
        _nodeData->AddResultParent(DependencyIdentity{QualifiedName(typeid(TNext)), handle});
        return Next<TNext>(_nodeData);
    }

    template <class... Ts>
        requires(kArity == 0 && sizeof...(Ts) >= 3 && sizeof...(Ts) <= 7)
    TaskNodeBuilder<Ts...> DependsOn() const {
        _nodeData->AddResultParents<Ts...>();
        return TaskNodeBuilder<Ts...>(_nodeData);
    }

    // Declares a second node for long work, and depends on its value.
    template <class TResult>
        requires(kArity == 0)
    Next<TResult> With(std::string name, std::function<Task<TResult>()> resultTask) const {
        const auto identity = QualifiedName(typeid(TResult)) + "_LongRunning";
        const TaskNodeBuilder second(std::make_shared<TaskNodeData>(_nodeData->GraphBuilder, std::move(name)));
        second.Identity(identity).Result(std::move(resultTask));
        return DependsOn<TResult>(identity);
    }

    // The body returns a value, nothing, or a task of either. With more than four parameters it returns nothing.
    template <std::invocable<TDependences...> TBody>
        requires(kArity <= 4 || std::is_void_v<Returned<TBody>>)
    void Result(TBody body) const {
        using TResult = typename detail::BodyValue<Returned<TBody>>::type;
        if (!std::is_void_v<TResult> && !_nodeData->Identity) {
            _nodeData->Identity = QualifiedName(typeid(TResult));
        }
        auto adapted = [body = std::move(body)](const NodeArguments& arguments) mutable {
            return Call(body, arguments, std::index_sequence_for<TDependences...>());
        };
        AddResult(std::make_shared<TaskNode<TResult>>(std::move(adapted), _nodeData));
    }

    void AddResult(std::shared_ptr<TaskNodeBase> node) const { _nodeData->GraphBuilder->Add(std::move(node)); }

private:
    template <class TBody, std::size_t... Index>
    static Returned<TBody> Call(TBody& body, [[maybe_unused]] const NodeArguments& arguments,
                                std::index_sequence<Index...>) {
        return body(detail::CastArgument<TDependences>(arguments.at(Index))...);
    }

    std::shared_ptr<TaskNodeData> _nodeData;
};

}  // namespace brim::libs
