/*
 * Keeps the run's timers sorted by the real time at which they fall due, and fires those that are
 * due when FireDue is called. A Timer owns its entry and the schedule only watches it, so dropping
 * the entry is all it takes to stop. Delay and NextFrame are tasks built on such timers, while
 * EndOfFrame waits on a source that FinishFrame completes.
 */
#include "engine/time/timer.h"

#include <map>

#include "engine/async/cancellation.h"
#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace brim::engine {

struct Timer::Entry {
    std::function<void()> Callback;
    // Zero for a timer that fires once.
    TimeSpan Period;
    bool Fired = false;
};

namespace {

struct Schedule {
    std::multimap<TimeSpan, std::weak_ptr<Timer::Entry>> Timers;
    // Owns the timers behind Delay, which nobody else holds; without it they would stop at once.
    std::map<const Timer*, std::shared_ptr<Timer>> Delays;
    TaskCompletionSource<> EndOfFrame;
};

std::shared_ptr<Timer::Entry> Plan(TimeSpan delay, Timer::Entry entry) {
    auto planned = std::make_shared<Timer::Entry>(std::move(entry));
    // At least a tick ahead, so that a timer set by a timer waits for the next frame.
    PerRun<Schedule>().Timers.emplace(game_clock::RealTime() + std::max(delay, TimeSpan::FromTicks(1)), planned);
    return planned;
}

}  // namespace

void Timer::Once(TimeSpan delay, std::function<void()> callback) {
    _entry = Plan(delay, {std::move(callback)});
}

void Timer::Every(TimeSpan period, std::function<void()> callback) {
    _entry = Plan(period, {std::move(callback), std::max(period, TimeSpan::FromTicks(1))});
}

bool Timer::IsRunning() const {
    return _entry && !_entry->Fired;
}

void Timer::FireDue() {
    auto& timers = PerRun<Schedule>().Timers;
    const auto now = game_clock::RealTime();
    while (!timers.empty() && timers.begin()->first <= now) {
        // Taken out before the call, so the callback is free to change the schedule.
        const auto due = timers.extract(timers.begin());
        // The lock keeps the callback alive while it runs, even if it stops or destroys its own
        // timer.
        const auto entry = due.mapped().lock();
        if (!entry) {
            continue;
        }
        if (const auto period = entry->Period.Ticks(); period > 0) {
            // Keeps to the original rhythm: with a period of 100, due at 1000 and now 1250, 50 are
            // left over and the next call is at 1300. The result is always later than now, so the
            // loop ends.
            timers.emplace(now + TimeSpan::FromTicks(period - (now - due.key()).Ticks() % period), entry);
        } else {
            entry->Fired = true;
        }
        console::Guarded(entry->Callback);
    }
}

std::optional<TimeSpan> Timer::NextDue() {
    auto& timers = PerRun<Schedule>().Timers;
    // Clears stopped timers from the front, so that they don't cause a wake; those further back
    // wait their turn.
    while (!timers.empty() && timers.begin()->second.expired()) {
        timers.erase(timers.begin());
    }
    return timers.empty() ? std::nullopt : std::optional(timers.begin()->first);
}

void Timer::FinishFrame() {
    // The new source is in place before the old one completes, so whoever asks again while
    // resuming waits for the next frame.
    std::exchange(PerRun<Schedule>().EndOfFrame, {}).TrySetResult();
}

Task<> Delay(TimeSpan span, const std::stop_token& token) {
    const auto elapsed = std::make_shared<TaskCompletionSource<>>();
    const auto timer = std::make_shared<Timer>();
    PerRun<Schedule>().Delays.emplace(timer.get(), timer);
    // Captures the bare pointer, since a shared one would make the timer own itself through its
    // callback.
    timer->Once(span, [elapsed, key = timer.get()] {
        PerRun<Schedule>().Delays.erase(key);
        elapsed->TrySetResult();
    });
    // Only the timer owns the source, so a wait that the end of the run cuts short leaves nothing behind.
    WhilePending(elapsed->GetTask(), token, [waiting = std::weak_ptr(elapsed)] {
        if (const auto source = waiting.lock()) {
            source->TrySetCanceled();
        }
    });
    return elapsed->GetTask();
}

Task<> NextFrame() {
    // A zero delay is raised to one tick, so it passes once real time has moved on.
    return Delay({});
}

Task<> EndOfFrame() {
    return PerRun<Schedule>().EndOfFrame.GetTask();
}

}  // namespace brim::engine
