#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/fixed_step.h"

namespace brim::libs {

class IActivateable {
public:
    virtual ~IActivateable() = default;
    virtual bool TryActivate() = 0;
};

// Something that must recharge after each use. Times are seconds of game time.
class Cooldown : public Component, public IActivateable {
public:
    enum class RechargeType { Manual, EveryFrame, EveryPhysicsStep };

    explicit Cooldown(float cooldownTime, bool waitForFirstCooldown = false,
                      RechargeType type = RechargeType::EveryFrame)
        : CooldownTime(cooldownTime),
          _type(type),
          _current(waitForFirstCooldown ? cooldownTime : 0),
          _base(cooldownTime) {}

    float CurrentCooldown() const { return _current; }
    void SetCurrentCooldown(float seconds);
    float Readiness() const { return (CooldownTime - _current) / CooldownTime; }
    bool IsReady() const { return _current <= 0; }

    bool TryActivate() override;
    void ManualRechargeTick();
    void Reset();

    // The cooldown time becomes that share of the first one, and the wait that is left shrinks by it too.
    void SetCooldownRatio(float ratio);

    float CooldownTime;
    Event<> Activated;
    Event<> Ready;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Recharge(float seconds);

    RechargeType _type;
    float _current;
    float _base;
    FixedStep _physicsSteps;
};

}  // namespace brim::libs
