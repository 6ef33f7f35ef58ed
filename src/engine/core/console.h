#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/core.h"

// The engine's console. Any thread may write to it.
namespace brim::engine::console {

enum class Kind { Log, Warning, Error };
using Sink = std::function<void(Kind, std::string_view)>;

void Log(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Reports an error that nobody was there to catch.
void Unhandled(const std::exception_ptr& error);

// Sends messages somewhere else than the terminal, and returns the sink that had them before.
Sink Redirect(Sink sink);

// Runs a callback on behalf of the frame loop, which must go on whatever the callback throws.
template <class TAction>
void Guarded(TAction&& action) {
    try {
        action();
    } catch (...) {
        Unhandled(std::current_exception());
    }
}

}  // namespace brim::engine::console
