/*
 * Turns an animator's state changes into actions, and sets its parameters by hash. Trigger
 * behaviours raise events as states are entered and left; the controller subscribes to them when
 * it is made, looks up the reported name in its own copy of the trigger data and runs the action
 * found there. The setters go through TrySet and FindParameter, which turn a hash and a type into
 * a parameter name with the help of a cache.
 */
#include "libs/studio/anim/animator_utilities.h"

#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {
namespace {

using Type = Animator::ParameterType;

// The names of the parameters found so far, by hash and type.
struct KnownParameters : std::map<std::pair<int, Type>, std::string> {};

// The cache only saves the hashing. Animators share no controller, so each is asked whether it has the parameter.
const std::string* FindParameter(const Animator* animator, int hash, Type type) {
    if (!animator || !animator->IsActiveAndEnabled()) {
        return nullptr;
    }
    auto& known = PerRun<KnownParameters>();
    const auto& parameters = animator->Parameters();
    const auto cached = known.find({hash, type});
    // The first request for a hash compares the hashes of the names one by one; once the name is
    // cached, it is looked up directly, in other animators too.
    const auto found =
        cached != known.end()
            ? parameters.find(cached->second)
            : std::ranges::find(parameters, hash, [](const auto& each) { return ParameterHash(each.first); });
    // A parameter of another type counts as absent. Misses are not cached, so asking again for an
    // unknown one hashes the names again.
    if (found == parameters.end() || found->second.Type != type) {
        return nullptr;
    }
    // Points into the cache and not into the animator. Map entries stay in place as others are
    // added, so the pointer outlasts later insertions.
    return &known.try_emplace({hash, type}, found->first).first->second;
}

// The pack is empty for triggers, so one template serves setters with and without a value.
template <class TSetter, class... TValue>
bool TrySet(Animator* animator, int hash, Type type, TSetter setter, TValue... value) {
    const auto* name = FindParameter(animator, hash, type);
    // A name is found only for an animator that is not null, so this check covers both.
    if (name) {
        (animator->*setter)(*name, value...);
    }
    return name != nullptr;
}

}  // namespace

void AnimatorStateTriggerBehaviour::OnStateEnter() {
    // Reports the chosen name, which is the one that the controller's trigger data must use.
    frame::SafeInvoke(StateEnter, _stateName);
}

void AnimatorStateTriggerBehaviour::OnStateExit() {
    frame::SafeInvoke(StateExit, _stateName);
}

AnimatorTriggersController::AnimatorTriggersController(const Animator& sourceAnimator,
                                                       const std::vector<AnimatorStateTriggerData>& eventTriggerData) {
    // Done before any subscription, so a duplicate that throws leaves no behaviour pointing at
    // this object.
    for (const auto& data : eventTriggerData) {
        if (!_triggers.emplace(data.StateName, data.Clone()).second) {
            throw ArgumentException("There are two triggers for the state " + data.StateName);
        }
    }
    for (const auto& component : sourceAnimator.Owner().Components()) {
        if (const auto behaviour = std::dynamic_pointer_cast<AnimatorStateTriggerBehaviour>(component)) {
            behaviour->StateEnter.Add(this, &AnimatorTriggersController::OnStateEnter);
            behaviour->StateExit.Add(this, &AnimatorTriggersController::OnStateExit);
            // Kept so that Dispose can leave exactly the behaviours that were joined here.
            _behaviours.push_back(behaviour);
        }
    }
}

void AnimatorTriggersController::Dispose() {
    // The member is emptied first, so a second Dispose finds nothing to do.
    for (const auto& behaviour : std::exchange(_behaviours, {})) {
        behaviour->StateEnter.RemoveAll(this);
        behaviour->StateExit.RemoveAll(this);
    }
    _triggers.clear();
}

// The pointer to member selects the enter or the exit action, so both events share one lookup.
// States without trigger data are ignored.
void AnimatorTriggersController::Run(const std::string& stateName,
                                     std::function<void()> AnimatorStateTriggerData::* action) const {
    if (const auto found = _triggers.find(stateName); found != _triggers.end()) {
        frame::SafeInvoke(found->second.Clone().*action);  // A copy, since the action may dispose this.
    }
}

bool AnimatorExtensions::HasParameterOfType(const Animator* animator, int hash, Type type) {
    return FindParameter(animator, hash, type) != nullptr;
}

bool AnimatorExtensions::TrySetTrigger(Animator* animator, ParameterId trigger) {
    // If the animator has a Bool of this name instead, the answer is false and the Bool keeps its
    // value.
    return TrySet(animator, trigger.Hash, Type::Trigger, &Animator::SetTrigger);
}

bool AnimatorExtensions::TryResetTrigger(Animator* animator, ParameterId trigger) {
    return TrySet(animator, trigger.Hash, Type::Trigger, &Animator::ResetTrigger);
}

bool AnimatorExtensions::TrySetFloat(Animator* animator, ParameterId parameter, float value) {
    return TrySet(animator, parameter.Hash, Type::Float, &Animator::SetFloat, value);
}

bool AnimatorExtensions::TrySetBool(Animator* animator, ParameterId parameter, bool value) {
    // The type is part of the cache key, so a Bool here and a Trigger of the same name in another
    // animator do not disturb each other.
    return TrySet(animator, parameter.Hash, Type::Bool, &Animator::SetBool, value);
}

}  // namespace brim::libs
