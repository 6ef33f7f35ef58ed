#pragma once

#include <functional>
#include <vector>

#include "engine/async/task.h"

namespace brim::net {

// Work that has not started yet, and may be started more than once.
template <class T = void>
using AsyncCall = std::function<Task<T>()>;

// Decides whether, when and how often the call inside it runs.
template <class T = void>
using Layer = std::function<Task<T>(AsyncCall<T>)>;

// Stacks layers of recovery around a call. The layer added last is the outermost:
//
//     Exec::AsyncBlock([api] { return api->GetData(); })
//         .With([strategies](auto call) { return strategies->RetryOnAuthException(call); })
//         .With([strategies](auto call) { return strategies->IgnoreException(call); })
//         .Build();
template <class T = void>
class ExecBuilder {
public:
    explicit ExecBuilder(AsyncCall<T> action) : _action(std::move(action)) {}

    ExecBuilder& With(Layer<T> recovery) {
        _action = [inner = std::move(_action), recovery = std::move(recovery)] { return recovery(inner); };
        return *this;
    }

    // Runs the whole chain.
    Task<T> Build() const { return _action(); }

private:
    AsyncCall<T> _action;
};

// A stack of layers to put around any number of calls.
template <class T = void>
struct ExecStrategy {
    Task<T> Run(AsyncCall<T> action) const {
        ExecBuilder<T> builder(std::move(action));
        for (const auto& layer : Layers) {
            builder.With(layer);
        }
        return builder.Build();
    }

    std::vector<Layer<T>> Layers;
};

namespace Exec {

template <class TAction>
auto AsyncBlock(TAction action) {
    return ExecBuilder<typename std::invoke_result_t<TAction>::ValueType>(std::move(action));
}

template <class T = void>
ExecStrategy<T> CreateStrategy(std::vector<Layer<T>> layers) {
    return {std::move(layers)};
}

}  // namespace Exec
}  // namespace brim::net
