#pragma once

#include "engine/async/routine.h"
#include "engine/input/input.h"
#include "engine/time/time_span.h"

namespace brim::libs {

// Gives out the touches of this frame. A second one removes itself while the first lives.
class TouchManager : public Component {
public:
    static std::shared_ptr<TouchManager> Instance();

    const std::vector<input::Touch>& GetTouches() const { return input::Touches(); }

protected:
    void Awake() override;
};

// Keeps the screen on while the game is touched at least once a minute, and leaves it to the device otherwise.
// The first one outlives the scenes; a second destroys its object.
class ScreenTimeoutManager : public Component {
public:
    enum class SleepTimeoutType { NeverSleep, SystemSetting };

    static constexpr auto MAX_ALLOWED_NO_INPUT_TIME = TimeSpan::FromSeconds(60);

    void Initialize();
    void SetSleepTimeout(SleepTimeoutType sleepTimeoutType);
    Routine CheckIfMaxAllowedNoInputTimePassed();
    void OnMaxAllowedNoInputTimePassed() { SetSleepTimeout(SleepTimeoutType::SystemSetting); }
    void UpdateLastUserTouchTime(bool isTouching);
    void TryForceUpdateToNeverSleep(bool isTouching);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    TimeSpan _lastTouchTime;
    Event<> _maxAllowedNoInputTimePassed;
    SleepTimeoutType _currentSleepTimeoutType = SleepTimeoutType::NeverSleep;
};

}  // namespace brim::libs
