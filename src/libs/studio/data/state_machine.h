/*
 * Switches an agent between keyed states and forwards updates to the active ones. RegisterState
 * fills the map and gives each state its way back to the machine, and SetCurrentState then looks
 * states up there. The global state has its own slot outside the map. Both slots change through
 * Replace, which pairs each Exit with the Enter that follows.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/core/errors.h"
#include "libs/studio/data/key_text.h"

namespace brim::libs {

template <class TAgent, class TBehavior>
class StateMachine;

// One way for an agent to behave.
template <class TAgent, class TBehavior>
class State {
public:
    virtual ~State() = default;

    virtual void Update() {}
    virtual void Enter() {}
    virtual void Exit() {}

    StateMachine<TAgent, TBehavior>* Owner() const { return _owner; }
    void SetOwningStateMachine(StateMachine<TAgent, TBehavior>* machine) { _owner = machine; }
    // Valid only once the state has been registered or made global, since the owner is null before
    // that.
    TAgent& Agent() const { return _owner->Agent; }

private:
    StateMachine<TAgent, TBehavior>* _owner = nullptr;
};

// Runs one of its states at a time, after a global state that runs whichever that is.
template <class TAgent, class TBehavior>
class StateMachine {
public:
    using StatePtr = std::shared_ptr<State<TAgent, TBehavior>>;

    explicit StateMachine(TAgent agent) : Agent(std::move(agent)) {}
    StateMachine(const StateMachine&) = delete;  // Its states point back at it.
    StateMachine& operator=(const StateMachine&) = delete;

    void RegisterState(const TBehavior& key, const StatePtr& state) {
        // The key is claimed before the owner is set, so a state refused as a duplicate keeps the
        // owner it had.
        if (!_states.emplace(key, state).second) {
            throw Exception(fmt::format("Behavior '{0}' already mapped.", KeyText(key)));
        }
        state->SetOwningStateMachine(this);
    }

    StatePtr FindStateByBehavior(const TBehavior& key) const {
        const auto found = _states.find(key);
        return found == _states.end() ? nullptr : found->second;
    }

    void SetCurrentState(const TBehavior& key) {
        // The key alone is not enough: CurrentStateType starts at its default value, so the first
        // switch to a state with that same key would be skipped.
        if (_current && key == CurrentStateType) {
            return;
        }
        const auto state = FindStateByBehavior(key);
        if (!state) {
            throw Exception(fmt::format("Couldn't find state '{0}'.", KeyText(key)));
        }
        // The key changes before Replace runs, so the old state's Exit already sees the new key.
        CurrentStateType = key;
        Replace(_current, state);
    }

    void SetGlobalState(StatePtr state) {
        if (state) {
            state->SetOwningStateMachine(this);
            Replace(_global, state);
        }
    }

    void Update() {
        // The local copy keeps the global state alive if its own Update replaces it. A current
        // state needs no copy, because the map holds it too.
        if (const auto global = _global) {
            global->Update();
        }
        // This is read after the global update, so a switch made there takes effect in the same
        // call.
        if (_current) {
            _current->Update();
        }
    }

    TBehavior CurrentStateType{};
    TAgent Agent;

private:
    static void Replace(StatePtr& slot, const StatePtr& state) {
        if (slot) {
            slot->Exit();
        }
        // The slot is filled before Enter, so a state that switches again from its Enter is itself
        // properly exited.
        slot = state;
        state->Enter();
    }

    StatePtr _global;
    StatePtr _current;
    std::map<TBehavior, StatePtr> _states;
};

}  // namespace brim::libs
