#pragma once

#include "engine/time/date_time.h"

// Engine time. It moves once a frame, so all that happens within a frame sees the same moment.
namespace brim::engine::game_clock {

// Game time follows the time scale, and a long frame counts as a short one. Real time does neither.
float DeltaTime();
float UnscaledDeltaTime();
TimeSpan GameTime();
TimeSpan RealTime();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Sets the calendar clock behind DateTime::Now, as a player might set the device's. Timers take no notice.
void SetNow(DateTime now);

// For the runtime. In a run by hand the calendar moves with Advance alone; otherwise it follows the system's clock.
void Reset(bool byHand);
void Advance(TimeSpan elapsed);
bool IsDrivenByHand();

}  // namespace brim::engine::game_clock
