#pragma once

#include <functional>

#include "engine/core/core.h"

namespace brim::engine {

// Runs an action when the runtime shuts down, after every scene and task is gone. Last registered runs first.
void AtShutdown(std::function<void()> action);
void RunShutdownActions();

// The one T of this run of the game, made on first use and destroyed at shutdown. It takes the place of a static
// variable, so that a test can quit and restart the game within one process. Main thread only.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace brim::engine
