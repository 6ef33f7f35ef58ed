#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace brim::engine {

// A small state machine that plays one animation at a time, steered by named parameters:
//
//     animator->AddState("Closed");
//     animator->AddState("Opening").OnTrigger("Open").Plays(0.6f, pose).At(0.4f, burst).Then("Open");
//     animator->AddState("Open").While("IsOpen");
//
// It starts in the first state, and returns there, without notice, whenever its object is hidden.
// Parameters keep their values, and take effect in the next update.
//
// While a state with a pose plays on a shown object, the loop is kept at the frame rate; a state that holds a still
// pose, or none, for a while only asks to be woken at its next cue or its end, and counts the time the loop slept.
class Animator : public Component {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        ParameterType Type;
        float Value = 0;
    };

    class State {
    public:
        State(Animator& animator, std::string name) : _animator(animator), _name(std::move(name)) {}

        // `pose` gets the share of the time gone, each frame from 0 up to 1.
        State& Plays(float seconds, std::function<void(float)> pose = {});
        // A still pose, set as the state begins, and held for `seconds`, or until something leads away.
        State& Holds(std::function<void()> pose);
        State& Holds(float seconds, std::function<void()> pose);
        State& Loops();
        State& At(float seconds, std::function<void()> callback);
        State& Then(std::string next);

        // Ways in, from any state. A trigger starts its state afresh. A value does not pull back from the states
        // that follow this one by Then, and lets a triggered state that leads on by Then play to its end.
        State& OnTrigger(std::string trigger);
        State& While(std::string parameter, bool value = true);
        State& While(std::string parameter, int value);

    private:
        friend class Animator;

        Animator& _animator;
        std::string _name;
        float _seconds = 0;
        bool _loops = false;
        bool _still = true;  // Nothing changes between its cues.
        std::function<void(float)> _pose;
        std::vector<std::pair<float, std::function<void()>>> _cues;
        std::string _next;
        std::vector<std::string> _triggers;
        std::vector<std::pair<std::string, float>> _conditions;  // All must hold.
    };

    State& AddState(std::string name);

    void SetTrigger(const std::string& name) { Set(name, ParameterType::Trigger, 1); }
    void ResetTrigger(const std::string& name) { Set(name, ParameterType::Trigger, 0); }
    void SetBool(const std::string& name, bool value) { Set(name, ParameterType::Bool, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { Set(name, ParameterType::Int, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { Set(name, ParameterType::Float, value); }
    float GetFloat(const std::string& name) const;
    const std::map<std::string, Parameter>& Parameters() const { return _parameters; }

    // Goes there at once.
    void Play(const std::string& state);
    std::string CurrentState() const { return _current ? _current->_name : ""; }
    std::vector<std::string> StateNames() const;

    float Speed = 1;
    Event<const std::string&> StateEntered;
    Event<const std::string&> StateExited;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& name, ParameterType type, float value);
    State* Find(const std::string& name);
    State* Wanted();
    bool Follows(const State& first, const State* state);
    void Enter(State& state);
    void Advance(float seconds);
    void AskForTheNextFrame() const;

    std::list<State> _states;
    std::map<std::string, Parameter> _parameters;
    State* _current = nullptr;
    float _time = 0;
    int _entries = 0;  // Tells a callback that changed the state from one that did not.
};

}  // namespace brim::engine
