/*
 * Remembers the sleep timeout and tells SDL only whether it is kNeverSleep.
 */
#include "engine/gfx/screen_sleep.h"

#include <SDL.h>

#include "engine/core/per_run.h"

namespace brim::engine::screen {
namespace {

struct Sleep {
    int Timeout = kSystemSleepSetting;
};

}  // namespace

int SleepTimeout() {
    return PerRun<Sleep>().Timeout;
}

void SetSleepTimeout(int timeout) {
    PerRun<Sleep>().Timeout = timeout;
    // Any other value, even a positive one, just enables the screen saver.
    timeout == kNeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace brim::engine::screen
