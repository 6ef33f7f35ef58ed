#pragma once

#include <optional>

#include "frame/scene/mu_yield_instruction.h"

// The waits that a routine under an instruction can yield: co_yield std::make_shared<WaitForTime>(2).
namespace brim::libs {

// Asks its test at every step, and ends when that says no.
class PollingYield : public frame::MuYieldInstruction {
protected:
    explicit PollingYield(std::function<bool()> keepWaiting);
};

// Game seconds, counted from construction whether or not it is paused.
class WaitForTime : public PollingYield {
public:
    explicit WaitForTime(float seconds);
};

class WaitForFrameCount : public PollingYield {
public:
    explicit WaitForFrameCount(int count);
};

class WaitForFrame : public WaitForFrameCount {
public:
    WaitForFrame() : WaitForFrameCount(1) {}
};

// Until a web request has ended, however it ends, or a time-out in game seconds has passed (0 for none).
class WaitForWWW : public PollingYield {
public:
    WaitForWWW(std::optional<AnyTask> request, float timeout)
        : WaitForWWW(std::move(request), timeout, std::make_shared<bool>(false)) {}

    bool DidTimeout() const { return *_didTimeout; }

private:
    WaitForWWW(std::optional<AnyTask> request, float timeout, const std::shared_ptr<bool>& didTimeout);

    std::shared_ptr<bool> _didTimeout;
};

class WaitForAnimationStopPlaying : public PollingYield {
public:
    template <class TAnimation>
    explicit WaitForAnimationStopPlaying(std::shared_ptr<TAnimation> animation)
        : PollingYield([animation] { return animation->IsPlaying(); }) {}
};

}  // namespace brim::libs
