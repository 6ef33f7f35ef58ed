/*
 * Counts a wait down to zero and raises an event when it starts and when it ends. TryActivate
 * fills the wait, and Recharge shortens it from Update or, for the manual type, from
 * ManualRechargeTick.
 */
#include "libs/studio/time/cooldown.h"

#include "engine/core/console.h"
#include "engine/scene/scene_object.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {

void Cooldown::SetCurrentCooldown(float seconds) {
    // The lower limit is applied last, so a negative CooldownTime still gives 0.
    _current = std::max(std::min(seconds, CooldownTime), 0.0f);
}

bool Cooldown::TryActivate() {
    if (CooldownTime <= 0) {
        return true;
    }
    if (!IsReady()) {
        return false;
    }
    // Set before the event, so a handler that calls TryActivate again is refused.
    _current = CooldownTime;
    frame::SafeInvoke(Activated);
    return true;
}

void Cooldown::ManualRechargeTick() {
    if (_type == RechargeType::Manual) {
        Recharge(game_clock::DeltaTime());
    } else {
        console::Warning(Owner().Name() + " flagged as auto recharged skill, but Manual Recharge called.");
    }
}

void Cooldown::Reset() {
    _current = 0;
    // Raised even if the cooldown was ready already, whereas Recharge raises it only when the wait
    // runs out.
    frame::SafeInvoke(Ready);
}

void Cooldown::SetCooldownRatio(float ratio) {
    // Worked out from the first time, so a ratio of 0.5 on 10 seconds gives 5 however often it is
    // set.
    CooldownTime = _base * ratio;
    _current *= ratio;
}

void Cooldown::Update() {
    if (_type == RechargeType::EveryFrame) {
        Recharge(game_clock::DeltaTime());
    } else if (_type == RechargeType::EveryPhysicsStep) {
        _physicsSteps.Advance([this](float seconds) { Recharge(seconds); });
    }
}

void Cooldown::OnDestroy() {
    Activated.Clear();
    Ready.Clear();
}

void Cooldown::Recharge(float seconds) {
    if (IsReady()) {
        return;
    }
    SetCurrentCooldown(_current - seconds);
    if (IsReady()) {
        frame::SafeInvoke(Ready);
    }
}

}  // namespace brim::libs
