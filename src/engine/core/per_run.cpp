/*
 * Keeps the clean-up actions in one list, made on first use, and at shutdown takes them off its
 * back until none is left.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace brim::engine {
namespace {

std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void RunShutdownActions() {
    while (!Actions().empty()) {
        // Taken off the list before it runs, so an action may register another one, which the loop
        // then runs as well.
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace brim::engine
