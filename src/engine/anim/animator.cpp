/*
 * Runs the state machine: each update picks the state that the parameters ask for, enters it,
 * moves its time on, and then tells the pacing when the next update is needed. Poses, cues and
 * events may themselves play another state or hide the object. To notice that, _entries grows with
 * every entry and every disable, and code that has called out compares it with the value it saw
 * before.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/errors.h"
#include "engine/time/clock.h"
#include "engine/time/pacing.h"

namespace brim::engine {
namespace {

// Lies below every real time, so that a cue at 0 still counts as ahead in a state's first advance.
constexpr float kNotStarted = -1;

}  // namespace

Animator::State& Animator::State::Plays(float seconds, std::function<void(float)> pose) {
    _seconds = seconds;
    // Without a pose there is nothing to draw between cues, so the loop may sleep through the
    // state.
    _still = !pose;
    _pose = std::move(pose);
    return *this;
}

Animator::State& Animator::State::Holds(std::function<void()> pose) {
    return Holds(0, std::move(pose));
}

Animator::State& Animator::State::Holds(float seconds, std::function<void()> pose) {
    _seconds = seconds;
    _still = true;
    // The share is dropped, but the pose is still called at every advance until the hold ends, so
    // repeating it must do no harm.
    _pose = [pose = std::move(pose)](float) { pose(); };
    return *this;
}

Animator::State& Animator::State::Loops() {
    _loops = true;
    return *this;
}

Animator::State& Animator::State::At(float seconds, std::function<void()> callback) {
    _cues.emplace_back(seconds, std::move(callback));
    return *this;
}

Animator::State& Animator::State::Then(std::string next) {
    _next = std::move(next);
    return *this;
}

Animator::State& Animator::State::OnTrigger(std::string trigger) {
    // Registering the name here is what lets Wanted look it up with at(). A name that is already
    // known keeps its type and value.
    _animator._parameters.try_emplace(trigger, ParameterType::Trigger);
    _triggers.push_back(std::move(trigger));
    return *this;
}

Animator::State& Animator::State::While(std::string parameter, bool value) {
    _animator._parameters.try_emplace(parameter, ParameterType::Bool);
    // The int overload finds the name registered already, so the parameter stays a Bool. It starts
    // at 0, so a condition on false holds before anything is set.
    return While(std::move(parameter), value ? 1 : 0);
}

Animator::State& Animator::State::While(std::string parameter, int value) {
    _animator._parameters.try_emplace(parameter, ParameterType::Int);
    _conditions.emplace_back(std::move(parameter), static_cast<float>(value));
    return *this;
}

Animator::State& Animator::AddState(std::string name) {
    // The states live in a list, so the reference returned here and _current stay valid as more
    // states are added.
    return _states.emplace_back(*this, std::move(name));
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second.Value;
}

void Animator::Play(const std::string& state) {
    // An unknown name throws before anything has changed. Advancing by 0 sets the first pose and
    // runs a cue at 0 now, not at the next update.
    auto* found = Find(state);
    Enter(found ? *found : throw ArgumentException("The animator has no state " + state));
    Advance(0);
    AskForTheNextFrame();
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const auto& state : _states) {
        names.push_back(state._name);
    }
    return names;
}

void Animator::Update() {
    // Asked before falling back to the first state, so an object shown again goes straight to a
    // state whose condition still holds.
    if (auto* wanted = Wanted()) {
        Enter(*wanted);
    } else if (!_current && !_states.empty()) {
        Enter(_states.front());
    }
    // A still state that was already held when the loop went to sleep asked to be woken at its end: the time slept
    // is its own. One that begins now begins from its start.
    const bool waited = _current && _current->_still && _time != kNotStarted;
    Advance((waited ? game_clock::WallDeltaTime() * game_clock::TimeScale() : game_clock::DeltaTime()) * Speed);
    AskForTheNextFrame();
}

// Shown anew, it enters its first state at the next update, which may come after the frame it was shown in.
void Animator::OnEnable() {
    pacing::KeepAwake();
}

void Animator::OnDisable() {
    _current = nullptr;
    // Ends an Advance that is under way when one of its callbacks hid the object.
    ++_entries;
    for (auto& [name, parameter] : _parameters) {
        parameter.Value = parameter.Type == ParameterType::Trigger ? 0 : parameter.Value;
    }
}

void Animator::Set(const std::string& name, ParameterType type, float value) {
    // A known parameter keeps its type and only takes the new value. On a hidden object the value
    // is stored without waking the loop.
    _parameters.try_emplace(name, type).first->second.Value = value;
    if (IsActiveAndEnabled()) {
        pacing::KeepAwake();
    }
}

Animator::State* Animator::Find(const std::string& name) {
    const auto found = std::ranges::find(_states, name, &State::_name);
    return found == _states.end() ? nullptr : &*found;
}

Animator::State* Animator::Wanted() {
    for (auto& state : _states) {
        for (const auto& trigger : state._triggers) {
            // Reading a trigger also clears it. The search stops at the first one set, in the
            // order the states were added, and later ones wait for the next update.
            if (std::exchange(_parameters.at(trigger).Value, 0) != 0) {
                return &state;
            }
        }
    }
    // Values have to wait while a triggered state is on its way to its next one.
    if (_current && !_current->_triggers.empty() && !_current->_next.empty()) {
        return nullptr;
    }
    const auto holds = [this](const auto& condition) { return GetFloat(condition.first) == condition.second; };
    for (auto& state : _states) {
        if (!state._conditions.empty() && std::ranges::all_of(state._conditions, holds)) {
            // Only the first state whose conditions all hold is considered. If A has the condition
            // and leads to B by Then, B is left alone while the condition still holds.
            return Follows(state, _current) ? nullptr : &state;
        }
    }
    return nullptr;
}

// A state also follows itself, which keeps a held condition from entering its state again. The
// counter ends the walk in a ring: with A, B, C and back to A, a search for D stops after three
// steps and gives false.
bool Animator::Follows(const State& first, const State* state) {
    const State* link = &first;
    for (auto left = _states.size(); link && link != state && left > 0; --left) {
        link = Find(link->_next);
    }
    return state && link == state;
}

void Animator::Enter(State& state) {
    // State and time change before the events go out, so handlers already see the new state. If a
    // StateExited handler enters yet another one, StateEntered is not raised for this one.
    const auto* left = std::exchange(_current, &state);
    const int entry = ++_entries;
    _time = kNotStarted;
    if (left) {
        StateExited(left->_name);
    }
    if (entry == _entries) {
        StateEntered(state._name);
    }
}

void Animator::Advance(float seconds) {
    auto* state = _current;
    // A finished state is not advanced again, so neither its pose nor its cues repeat. One of zero
    // length still gets its first advance, as -1 is less than 0.
    if (!state || (_time >= state->_seconds && !state->_loops)) {
        return;
    }
    const int entry = _entries;
    // From -1, a step of 0.02 gives 0.02 and not -0.98, while `before` stays at -1 for the cues.
    const float before = std::exchange(_time, std::max(_time, 0.0f) + seconds);
    if (state->_pose) {
        state->_pose(state->_seconds > 0 ? std::min(_time / state->_seconds, 1.0f) : 1);
    }
    for (const auto& [at, callback] : state->_cues) {
        // A cue at 0.4 runs in the step from 0.39 to 0.41 and not in the one after. A cue set past
        // the end runs at the end: one at 2 in a state of 1 second runs once the time reaches 1.
        if (entry == _entries && before < at && std::min(at, state->_seconds) <= _time) {
            callback();
        }
    }
    if (entry != _entries || _time < state->_seconds) {
        return;
    }
    // A new round starts from the beginning, with all its cues ahead again; time beyond the end is
    // not carried over.
    if (state->_loops) {
        _time = kNotStarted;
    } else if (auto* next = Find(state->_next)) {
        Enter(*next);
    }
}

void Animator::AskForTheNextFrame() const {
    const auto* state = _current;
    if (!state || !IsActiveAndEnabled()) {
        return;
    }
    // A still, looping state of zero length returns to this mark at every advance, so asking for a
    // frame there would keep the loop awake for good.
    if (_time == kNotStarted) {
        // Entered since its last update: its pose is still to be set.
        if (!state->_still || state->_seconds > 0 || !state->_loops) {
            pacing::KeepAwake();
        }
        return;
    }
    // Finished, with nowhere to go: the next change of a parameter wakes the loop.
    if (_time >= state->_seconds && !state->_loops) {
        return;
    }
    if (!state->_still) {
        pacing::KeepAwake();
        return;
    }
    // The earlier of the end and the next cue. At time 1, in a state of 2 seconds with a cue at
    // 1.5, that is 1.5: a wake in 500 ms at rate 1, or 250 ms at rate 2.
    float next = state->_seconds;
    for (const auto& [at, callback] : state->_cues) {
        if (at > _time && at < next) {
            next = at;
        }
    }
    const float rate = Speed * game_clock::TimeScale();
    // Never before it is due: the loop sleeps in whole milliseconds.
    if (rate > 0) {
        pacing::WakeIn(TimeSpan::FromMilliseconds(std::ceil((next - _time) / rate * 1000)));
    }
}

}  // namespace brim::engine
