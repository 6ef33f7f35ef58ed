#pragma once

#include "engine/time/date_time.h"

// Engine time. It moves once a frame, so all that happens within a frame sees the same moment.
namespace brim::engine::game_clock {

// Game time follows the time scale, and a long frame counts as a short one. Real time does neither.
float DeltaTime();
float UnscaledDeltaTime();
// The real seconds since the frame before, the loop's sleep included: for what counts the seconds of a wall clock.
float WallDeltaTime();
TimeSpan GameTime();
TimeSpan RealTime();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Sets the calendar clock behind DateTime::Now, as a player might set the device's. Timers take no notice.
void SetNow(DateTime now);

// For the runtime. In a run by hand the calendar moves with Advance alone; otherwise it follows the system's clock.
void Reset(bool byHand);
// `slept` is the part of `elapsed` in which the loop slept with nothing due: it moves real time and the calendar, but
// no animation, so one that starts after a sleep starts from its beginning.
void Advance(TimeSpan elapsed, TimeSpan slept = {});
bool IsDrivenByHand();

}  // namespace brim::engine::game_clock
