#pragma once

#include <optional>

#include "engine/time/time_span.h"

// When the next frame is wanted. A loop with a window sleeps while nothing moves, until input comes, work is posted,
// or something asked here is due. Tweens, timers, delays, routines, scene loads, held touches and posted work are
// known already; whatever else moves or counts says so itself. What moves only while it shows, such as a tween that
// loops for ever, keeps the loop awake only while the picture changes.
namespace brim::engine::pacing {

// Something moves: the frame after this one comes at the frame rate.
void KeepAwake();

// Something moves that only the picture tells of, such as a particle effect: as KeepAwake, but not once pictures have
// shown nothing new for kUnseenAfter frames in a row, where none of it can be seen, as under a popup. It waits there,
// as if still, until something else moves the picture. Tweens that loop for ever are known already.
void KeepAwakeWhileShown();

// Half a second of pictures alike. A pulse that shows may hold one picture for a few frames at each turn, where its
// ease barely moves and its tint stays on the same step; what is hidden gives the same picture without end.
constexpr int kUnseenAfter = 30;

// For the loop, as it draws: whether this frame's picture differs from the last one shown.
void Showed(bool anythingNew);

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
