/*
 * Keeps one completion source per animator state and completes it when that state is left.
 * ResetTask must come before the trigger, or a source completed by an earlier exit would end the
 * new wait at once.
 */
#include "hud/widgets/awaitable_animator_helper.h"

#include "engine/scene/scene_object.h"

namespace brim::hud {

void AwaitableAnimatorHelper::ResetTask(const std::string& stateId) {
    // Completing the replaced source releases whoever still waits on it.
    std::exchange(_statesExitTasks.at(stateId), {}).TrySetResult();
}

Task<> AwaitableAnimatorHelper::WaitStateExit(std::string stateId) {
    const auto exit = _statesExitTasks.at(stateId).GetTask();
    // A hidden animator plays nothing, and would never leave the state.
    if (IsActiveAndEnabled()) {
        co_await exit;
    }
}

void AwaitableAnimatorHelper::Awake() {
    _animator = Owner().GetOrAdd<engine::Animator>();
    for (const auto& state : _animator->StateNames()) {
        _statesExitTasks.try_emplace(state);
    }
    _animator->StateExited.Add(this, [this](const std::string& state) { _statesExitTasks[state].TrySetResult(); });
}

void AwaitableAnimatorHelper::OnDisable() {
    // Loops over a copy, since a resumed waiter may call ResetTask and change the map.
    for (const auto& [state, exit] : std::map(_statesExitTasks)) {
        exit.TrySetResult();
    }
}

}  // namespace brim::hud
