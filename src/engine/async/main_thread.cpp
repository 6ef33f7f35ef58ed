#include "engine/async/main_thread.h"

#include <algorithm>
#include <atomic>
#include <iterator>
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
// From other threads, kept for the start of the next frame: how far a frame gets must not hang on how fast a worker
// was, or a loaded machine would play the same inputs another way.
std::vector<std::function<void()>> arrived;

std::vector<std::function<void()>> TakeAll() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

bool IsCurrent() {
    return std::this_thread::get_id() == mainThread.load();
}

void Post(std::function<void()> action) {
    const bool fromHere = IsCurrent();
    {
        const std::scoped_lock lock(queueMutex);
        (fromHere ? queue : arrived).push_back(std::move(action));
    }
    pacing::WakeFromAnyThread();
}

bool AnyPosted() {
    const std::scoped_lock lock(queueMutex);
    return !queue.empty() || !arrived.empty();
}

void AdmitArrived() {
    const std::scoped_lock lock(queueMutex);
    std::ranges::move(arrived, std::back_inserter(queue));
    arrived.clear();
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
    AdmitArrived();
    return !TakeAll().empty();
}

}  // namespace brim::engine::main_thread
