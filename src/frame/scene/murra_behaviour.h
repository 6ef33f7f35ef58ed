#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/scene/mu_yield_instruction.h"

namespace brim::frame {

// Advances the instructions that it started, for as long as they are running.
class MuRoutineYielder : public Object {
public:
    std::shared_ptr<frame::MurraRoutine> StartRoutine(Routine routine);

    template <class T>
    std::shared_ptr<frame::MurraRoutineOf<T>> StartRoutine(Routine routine,
                                                           std::function<void(const T&)> onValue = {}) {
        const auto instruction = std::make_shared<frame::MurraRoutineOf<T>>(std::move(routine), std::move(onValue));
        Start(*instruction);
        return instruction;
    }

    // One step of each, those that start meanwhile included.
    void ProcessRoutines();

    // Lets go of them all: a routine may hold the very component that holds this list.
    void Clear() { std::exchange(_running, {}); }

private:
    void Start(frame::MuYieldInstruction& instruction);
    void RoutineOnStateChanged(frame::MuYieldInstruction& instruction, frame::YieldStateType newState);

    std::vector<std::shared_ptr<frame::MuYieldInstruction>> _running;
    std::size_t _next = 0;
};

// The tool library's base component: its own life-cycle hooks, and routines that can be paused and give a value.
class MurraBehaviour : public Component {
public:
    std::shared_ptr<frame::MurraRoutine> StartMurraRoutine(Routine routine) {
        return _yielder.StartRoutine(std::move(routine));
    }

    template <class T>
    std::shared_ptr<frame::MurraRoutineOf<T>> StartMurraRoutine(Routine routine) {
        return _yielder.StartRoutine<T>(std::move(routine));
    }

protected:
    virtual void MurraUpdate() {}
    virtual void MurraAwake() {}
    virtual void MurraStart() {}
    virtual void MurraDestroy() {}

    void Awake() override { MurraAwake(); }
    void Start() override { MurraStart(); }
    void Update() override;
    void OnDestroy() override;

private:
    MuRoutineYielder _yielder;
};

}  // namespace brim::frame
