#pragma once

#include <optional>

#include "engine/time/time_span.h"

// When the next frame is wanted. A loop with a window sleeps while nothing moves, until input comes, work is posted,
// or something asked here is due. Tweens, timers, delays, routines, scene loads, held touches and posted work are
// known already; whatever else moves or counts says so itself.
namespace brim::engine::pacing {

// Something moves: the frame after this one comes at the frame rate.
void KeepAwake();

// Something is due after this span of real time, such as a countdown's next second. Asked for the frame after this
// one alone: what polls at every frame asks again at every frame.
void WakeIn(TimeSpan span);

// For the runtime: how long after this frame the next is due, or none until input or posted work comes, and whether
// anything moved, which holds the next frame to the frame rate; work merely left over, such as posted work or a scene
// to load, is due at once without holding it. Forgets what this frame asked for.
struct Due {
    std::optional<TimeSpan> After;
    bool Moving = false;
};
Due TakeDue();

// For the loop: called, from any thread, when work is posted for the main thread. Only one loop waits at a time.
using Waker = void (*)();
void SetWaker(Waker waker);
void WakeFromAnyThread();

}  // namespace brim::engine::pacing
