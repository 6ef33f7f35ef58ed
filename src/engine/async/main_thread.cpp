#include "engine/async/main_thread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/console.h"
#include "engine/time/pacing.h"

namespace brim::engine::main_thread {
namespace {

// An action that posts itself again must not hold up the frame for ever.
constexpr int kMaxRoundsPerPump = 64;

std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeAll() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == mainThread.load();
}

void Post(std::function<void()> action) {
    {
        const std::scoped_lock lock(queueMutex);
        queue.push_back(std::move(action));
    }
    pacing::WakeFromAnyThread();
}

bool AnyPosted() {
    const std::scoped_lock lock(queueMutex);
    return !queue.empty();
}

bool Pump() {
    for (int round = 0; round < kMaxRoundsPerPump; ++round) {
        auto actions = TakeAll();
        if (actions.empty()) {
            return round > 0;
        }
        for (auto& action : actions) {
            console::Guarded(std::exchange(action, nullptr));
        }
    }
    return true;
}

void Adopt() {
    mainThread = std::this_thread::get_id();
}

bool DiscardPosted() {
    return !TakeAll().empty();
}

}  // namespace brim::engine::main_thread
