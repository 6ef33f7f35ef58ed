#pragma once

#include "engine/anim/state_behaviour.h"

namespace brim::libs {

// Tells when the animator enters and leaves one state, under a name of its own choosing.
class AnimatorStateTriggerBehaviour : public StateBehaviour {
public:
    AnimatorStateTriggerBehaviour(std::string state, std::string stateName)
        : StateBehaviour(std::move(state)), _stateName(std::move(stateName)) {}

    Event<const std::string&> StateEnter;
    Event<const std::string&> StateExit;

protected:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    std::string _stateName;
};

struct AnimatorStateTriggerData {
    AnimatorStateTriggerData Clone() const { return *this; }

    std::string StateName;
    std::function<void()> OnStateEnter;
    std::function<void()> OnStateExit;
};

// Runs actions as an animator's trigger behaviours report their states, until it is disposed or dropped.
class AnimatorTriggersController : public Object {
public:
    // Throws ArgumentException when a state is named twice.
    AnimatorTriggersController(const Animator& sourceAnimator,
                               const std::vector<AnimatorStateTriggerData>& eventTriggerData);

    void OnStateEnter(const std::string& stateName) { Run(stateName, &AnimatorStateTriggerData::OnStateEnter); }
    void OnStateExit(const std::string& stateName) { Run(stateName, &AnimatorStateTriggerData::OnStateExit); }
    void Dispose();

private:
    void Run(const std::string& stateName, std::function<void()> AnimatorStateTriggerData::* action) const;

    std::map<std::string, AnimatorStateTriggerData> _triggers;
    std::vector<std::shared_ptr<AnimatorStateTriggerBehaviour>> _behaviours;
};

// The parameters that the game's animators share.
enum class AnimatorParameterName { Show, Hide, IsReady, IsWithoutAnim };

namespace AnimatorConsts {

inline constexpr float DEFAULT_ANIMATOR_SPEED = 1;
inline constexpr std::array AnimatorParameterHashes{ParameterHash("Show"), ParameterHash("Hide"),
                                                    ParameterHash("IsReady"), ParameterHash("IsWithoutAnim")};

}  // namespace AnimatorConsts

// Each answers false, and does nothing, unless the animator is running and has a parameter of that name and type.
namespace AnimatorExtensions {

// A parameter, by its hash or by its name.
struct ParameterId {
    ParameterId(int hash) : Hash(hash) {}
    ParameterId(AnimatorParameterName name)
        : Hash(AnimatorConsts::AnimatorParameterHashes.at(static_cast<int>(name))) {}

    int Hash;
};

bool HasParameterOfType(const Animator* animator, int hash, Animator::ParameterType type);
bool TrySetTrigger(Animator* animator, ParameterId trigger);
bool TryResetTrigger(Animator* animator, ParameterId trigger);
bool TrySetFloat(Animator* animator, ParameterId parameter, float value);
bool TrySetBool(Animator* animator, ParameterId parameter, bool value);

}  // namespace AnimatorExtensions
}  // namespace brim::libs
