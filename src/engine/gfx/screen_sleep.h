#pragma once

#include "engine/core/core.h"

// Whether the screen may dim while the game runs.
namespace brim::engine::screen {

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

int SleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace brim::engine::screen
