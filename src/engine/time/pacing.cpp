/*
 * Gathers what a frame asks for until TakeDue turns it into a single answer. Movement or waiting
 * work makes the next frame due at once; otherwise the earlier of the requested wake and the next
 * timer decides. The requests belong to the run, while the waker is shared by all threads.
 */
#include "engine/time/pacing.h"

#include <atomic>

#include "engine/anim/tween.h"
#include "engine/async/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"

namespace brim::engine::pacing {
namespace {

struct Requests {
    bool Awake = false;
    std::optional<TimeSpan> Wake;  // In real time.
};

std::atomic<Waker> waker = nullptr;

}  // namespace

void KeepAwake() {
    PerRun<Requests>().Awake = true;
}

void WakeIn(TimeSpan span) {
    auto& wake = PerRun<Requests>().Wake;
    const auto at = game_clock::RealTime() + std::max(span, TimeSpan());
    // Several requests in a frame keep the earliest; a negative span counts as now.
    wake = wake ? std::min(*wake, at) : at;
}

Due TakeDue() {
    auto& requests = PerRun<Requests>();
    const auto now = game_clock::RealTime();
    std::optional<TimeSpan> due = std::exchange(requests.Wake, std::nullopt);
    // The exchange comes first so that short-circuiting can't skip it and leave the flag set for
    // the next frame.
    const bool moving = std::exchange(requests.Awake, false) || tween::AnyRunning() || !input::Touches().empty();
    if (moving || main_thread::AnyPosted() || Scenes::AnyPending()) {
        return {TimeSpan(), moving};
    }
    if (const auto timer = Timer::NextDue(); timer && (!due || *timer < *due)) {
        due = timer;
    }
    if (due) {
        return {std::max(*due - now, TimeSpan())};
    }
    return {};
}

void SetWaker(Waker wake) {
    waker = wake;
}

void WakeFromAnyThread() {
    // Loaded once, so the pointer checked is the one called even if SetWaker runs meanwhile.
    if (const auto wake = waker.load()) {
        wake();
    }
}

}  // namespace brim::engine::pacing
