#pragma once

#include <utility>

#include "engine/core/core.h"

namespace brim::engine {

// Runs clean-up on every way out of a scope, including a coroutine whose wait is abandoned. It must not throw.
template <class TAction>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(TAction action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (_armed) {
            _action();
        }
    }

    void Dismiss() { _armed = false; }

private:
    TAction _action;
    bool _armed = true;
};

}  // namespace brim::engine
