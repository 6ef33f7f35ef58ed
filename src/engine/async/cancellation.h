#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stop_token>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace brim::engine {

// Runs inside request_stop, newest first, for as long as it exists. It must not throw.
using StopCallback = std::stop_callback<std::function<void()>>;

// A stop source that also stops as soon as any of the given tokens does.
class LinkedStopSource {
public:
    LinkedStopSource(std::initializer_list<std::stop_token> tokens);

    std::stop_token Token() const { return _source.get_token(); }
    void RequestStop() const;

private:
    std::stop_source _source;
    std::list<StopCallback> _links;
};

// Calls `onStop` if the token stops while the task is pending.
void WhilePending(const AnyTask& task, const std::stop_token& token, std::function<void()> onStop);

// The same task, except that it is cancelled when the token stops first. The work itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> task, const std::stop_token& token) {
    const TaskCompletionSource<T> source;
    task.OnSettled([source, task] { source.TrySetFrom(task); });
    WhilePending(source.GetTask(), token, [source] { source.TrySetCanceled(); });
    return source.GetTask();
}

// Waits for the next time that an event is raised. Cancelled by the token; abandoned if the event dies first.
template <class... TArgs>
Task<> Next(Event<TArgs...>& event, const std::stop_token& token = {}) {
    const TaskCompletionSource<> raised;
    const auto subscription = std::make_shared<Object>();
    event.Add(subscription.get(), [raised](TArgs...) { raised.TrySetResult(); });
    auto task = raised.GetTask();
    task.OnSettled([subscription] {});  // The subscription lasts exactly as long as the wait.
    return token.stop_possible() ? WithCancellation(task, token) : task;
}

}  // namespace brim::engine
