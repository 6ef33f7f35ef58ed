#pragma once

#include "engine/async/task.h"
#include "libs/core/handler_list.h"

namespace brim::libs {

// An event whose handlers return tasks. Fire calls those that are subscribed at that moment, in order, and waits for
// each before the next; the first that fails or is cancelled ends it the same way.
template <class... TArgs>
class AsyncEvent {
public:
    using Handlers = HandlerList<Task<>(TArgs...)>;

    Task<> Fire(TArgs... args) const { return CallInTurn(Fired.Snapshot(), std::move(args)...); }

    Handlers Fired;

private:
    static Task<> CallInTurn(std::vector<typename Handlers::Handler> handlers, std::decay_t<TArgs>... args) {
        for (const auto& handler : handlers) {
            co_await (*handler)(args...);
        }
    }
};

}  // namespace brim::libs
