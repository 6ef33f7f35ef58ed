#pragma once

#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/async/task.h"

namespace brim::hud {

// Lets a flow wait for the animator of its object to leave a state: ResetTask, set the trigger, WaitStateExit.
// Add it once the animator has its states. Hiding or destroying the object ends every wait.
class AwaitableAnimatorHelper : public Component {
public:
    engine::Animator& Animator() const { return *_animator; }

    void ResetTask(const std::string& stateId);
    Task<> WaitStateExit(std::string stateId);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::Animator> _animator;
    std::map<std::string, TaskCompletionSource<>> _statesExitTasks;
};

}  // namespace brim::hud
