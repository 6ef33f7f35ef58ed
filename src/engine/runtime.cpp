#include "engine/runtime.h"

#include <cassert>
#include <random>

#include <malloc.h>

#include "engine/anim/tween.h"
#include "engine/async/background.h"
#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"
#include "engine/time/timer.h"

namespace brim::engine {
namespace {

Runtime* current = nullptr;

// Whatever goes may take more with it, or leave more behind.
void ClearAway() {
    for (bool more = true; more;) {
        more = detail::Frame::DestroyAll();
        more = Scenes::DestroyAll() || more;
        more = main_thread::DiscardPosted() || more;
    }
}

}  // namespace

Runtime::Runtime(Options options) : _options(std::move(options)) {
    assert(!current);
    current = this;
    // Workers make pictures and levels that the main thread drops. With a heap for each thread that memory lies idle.
    mallopt(M_ARENA_MAX, 1);
    // A picture's pixels get pages of their own, which go back to the system as soon as it is dropped: otherwise one
    // map's pictures leave holes that the next map's, a little larger or smaller, do not fill.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    main_thread::Adopt();
    game_clock::Reset(_options.ByHand);
    random::Seed(_options.ByHand ? 1 : std::random_device()());
}

Runtime::~Runtime() {
    thread_pool::Shutdown();
    ClearAway();
    RunShutdownActions();
    thread_pool::Shutdown();
    ClearAway();
    RunShutdownActions();
    current = nullptr;
}

Runtime& Runtime::Current() {
    assert(current);
    return *current;
}

void Runtime::Step(TimeSpan elapsed, const std::function<void()>& draw, TimeSpan slept) {
    game_clock::Advance(elapsed, slept);
    input::Dispatch();
    main_thread::AdmitArrived();
    main_thread::Pump();
    Timer::FireDue();
    Scenes::AdvanceLoads();
    Scenes::Update();
    tween::UpdateAll();
    // What this frame finished is followed up before it is drawn, so no half-changed screen ever shows.
    main_thread::Pump();
    Scenes::LateUpdate();
    Scenes::FinishFrame();
    console::Guarded([] { Scenes::World().LayOut(); });
    if (draw) {
        draw();
    }
    Timer::FinishFrame();
    const auto due = pacing::TakeDue();
    _due = due.After;
    _moving = due.Moving;
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        Scenes::NotifyFocus(hasFocus);
    }
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        Scenes::NotifyPause(paused);
    }
}

void Runtime::Quit() {
    if (!std::exchange(_quitting, true)) {
        Scenes::NotifyQuit();
        Quitting.InvokeEach(console::Unhandled);
    }
}

}  // namespace brim::engine
