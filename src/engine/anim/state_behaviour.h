#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// Code that belongs to one state of the animator on its object. Add it after the animator.
class StateBehaviour : public Component {
protected:
    explicit StateBehaviour(std::string state) : _state(std::move(state)) {}

    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;

    void Awake() override {
        const auto animator = Owner().GetOrAdd<Animator>();
        Forward(animator->StateEntered, &StateBehaviour::OnStateEnter);
        Forward(animator->StateExited, &StateBehaviour::OnStateExit);
    }

private:
    void Forward(Event<const std::string&>& event, void (StateBehaviour::*hook)()) {
        event.Add(this, [this, hook](const std::string& state) {
            if (state == _state && IsActiveAndEnabled()) {
                (this->*hook)();
            }
        });
    }

    std::string _state;
};

// Stands for the name of an animator's parameter. The same on every machine (FNV-1a).
constexpr int ParameterHash(std::string_view name) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char letter : name) {
        hash = (hash ^ letter) * 16777619;
    }
    return static_cast<int>(hash);
}

}  // namespace brim::engine
