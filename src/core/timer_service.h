#pragma once

#include "engine/core/console.h"
#include "frame/app/main_thread_system_clock.h"
#include "frame/service.h"

namespace brim::core {

// The application's one-second tick.
class ITimerService {
public:
    virtual ~ITimerService() = default;

    Event<> OnUpdate;
};

class TimerService final : public Object, public ITimerService, public frame::IService {
public:
    Task<> Initialize(std::stop_token) override {
        // In this order, so that the first tick comes after a second and not at once.
        _clock->StartStopWatch();
        _clock->OnUpdated.Add(this, [this](TimeSpan) { OnUpdate.InvokeEach(console::Unhandled); });
        return CompletedTask();
    }

private:
    const std::shared_ptr<frame::MainThreadSystemClock> _clock = std::make_shared<frame::MainThreadSystemClock>(1000);
};

}  // namespace brim::core
