/*
 * Registers one touch manager and one screen timeout manager for each run, and switches the
 * screen's sleep setting by how recently there was input. A routine waits for the quiet time to
 * run out, then raises an event whose handler gives the setting back to the system. Each frame's
 * touches move the deadline, and a touch after it has passed starts a new watch.
 */
#include "libs/studio/screen/touch_managers.h"

#include "engine/gfx/screen_sleep.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "frame/tools/action_extensions.h"
#include "libs/studio/scene/run_instance.h"

namespace brim::libs {

std::shared_ptr<TouchManager> TouchManager::Instance() {
    return RunInstance<TouchManager>::Get();
}

void TouchManager::Awake() {
    if (!RunInstance<TouchManager>::TryRegister(this)) {
        // Removes only this component, where the timeout manager below destroys its whole object.
        Destroy();
    }
}

void ScreenTimeoutManager::Awake() {
    if (RunInstance<ScreenTimeoutManager>::TryRegister(this)) {
        Owner().SetParent(Scenes::Persistent());
        Initialize();
    } else {
        Owner().Destroy();
    }
}

void ScreenTimeoutManager::Initialize() {
    SetSleepTimeout(SleepTimeoutType::NeverSleep);
    // Before the watch starts, which may find the minute over already.
    _maxAllowedNoInputTimePassed.Add(this, &ScreenTimeoutManager::OnMaxAllowedNoInputTimePassed);
    StartRoutine(*this, CheckIfMaxAllowedNoInputTimePassed());
}

// Sets the field and the screen together; TryForceUpdateToNeverSleep relies on the field to tell
// whether the time ran out.
void ScreenTimeoutManager::SetSleepTimeout(SleepTimeoutType sleepTimeoutType) {
    _currentSleepTimeoutType = sleepTimeoutType;
    screen::SetSleepTimeout(sleepTimeoutType == SleepTimeoutType::NeverSleep ? screen::kNeverSleep
                                                                             : screen::kSystemSleepSetting);
}

Routine ScreenTimeoutManager::CheckIfMaxAllowedNoInputTimePassed() {
    // The last touch is read again each frame, so a new one extends the wait without a restart.
    // After a touch at 100 seconds the loop ends once game time reaches 160.
    while (_lastTouchTime + MAX_ALLOWED_NO_INPUT_TIME > game_clock::GameTime()) {
        co_yield nullptr;
    }
    frame::SafeInvoke(_maxAllowedNoInputTimePassed);
}

void ScreenTimeoutManager::UpdateLastUserTouchTime(bool isTouching) {
    if (isTouching) {
        _lastTouchTime = game_clock::GameTime();
    }
}

void ScreenTimeoutManager::TryForceUpdateToNeverSleep(bool isTouching) {
    if (isTouching && _currentSleepTimeoutType == SleepTimeoutType::SystemSetting) {
        SetSleepTimeout(SleepTimeoutType::NeverSleep);
        StopAllRoutines(*this);
        StartRoutine(*this, CheckIfMaxAllowedNoInputTimePassed());
    }
}

void ScreenTimeoutManager::Update() {
    const bool isTouching = !input::Touches().empty();
    // The time must be updated first, or a restarted watch would still see the old touch and end
    // at once.
    UpdateLastUserTouchTime(isTouching);
    TryForceUpdateToNeverSleep(isTouching);
}

void ScreenTimeoutManager::OnApplicationPause(bool paused) {
    // Coming back from a pause counts as a touch, while going into one changes nothing.
    UpdateLastUserTouchTime(!paused);
    TryForceUpdateToNeverSleep(!paused);
}

}  // namespace brim::libs
