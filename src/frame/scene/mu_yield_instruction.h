#pragma once

#include <functional>
#include <memory>

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/core/type_name.h"

namespace brim::frame {

enum class YieldStateType { NotRunning, Running, Paused, Finished, Stopped, CaughtException };

// An instruction is a routine itself, so one can be yielded from another or run on any host.
using IMurraYieldInstruction = IRoutine;

// Drives one routine, and adds a state, a pause and events to it. A change of state reaches the instruction that the
// routine is waiting on. An error in the routine never leaves Advance: it ends the instruction in CaughtException.
class MuYieldInstruction : public Object, public IMurraYieldInstruction {
public:
    YieldStateType State() const { return _state; }
    void SetState(YieldStateType state);
    const std::exception_ptr& Exception() const { return _exception; }

    void Start();
    void Stop();
    void Pause();
    void Resume();

    // Takes no notice of the state: it is for the host to advance only what is running.
    bool Advance() override;
    const Yielded& Current() const override { return _current; }
    void SetCurrent(Yielded current) { _current = std::move(current); }

    Event<MuYieldInstruction&, YieldStateType> StateChanged;
    Event<> Completed;
    Event<> CaughtException;

protected:
    explicit MuYieldInstruction(Routine routine) : _routine(routine), _current(routine) {}

    // The routine that Start installs.
    virtual Routine GetRoutineFunction() { return _routine; }

    const Yielded& LastYielded() const { return _routine.Current(); }
    void ThrowIfFailed(TypeId valueType) const;

private:
    std::shared_ptr<MuYieldInstruction> NestedInstruction() const;

    YieldStateType _state = YieldStateType::NotRunning;
    Routine _routine;
    std::exception_ptr _exception;
    Yielded _current;
};

// An instruction whose routine gives a result by ending with `co_yield YieldValue(result)`, of exactly the type T.
template <class T>
class MuYieldInstructionOf : public MuYieldInstruction {
public:
    // Throws the routine's error, if it failed.
    const T& Value() const {
        ThrowIfFailed(TypeId::Of<T>());
        return _value;
    }

    bool Advance() override {
        const auto self = weak_from_this().lock();
        if (MuYieldInstruction::Advance()) {
            return true;
        }
        if (const auto* value = std::any_cast<T>(&LastYielded().Value)) {
            _value = *value;
            GotValue(_value);
        }
        return false;
    }

    Event<const T&> GotValue;

protected:
    using MuYieldInstruction::MuYieldInstruction;

private:
    T _value{};
};

class MurraRoutine : public MuYieldInstruction {
public:
    explicit MurraRoutine(Routine routine) : MuYieldInstruction(std::move(routine)) {}
};

template <class T>
class MurraRoutineOf : public MuYieldInstructionOf<T> {
public:
    explicit MurraRoutineOf(Routine routine, std::function<void(const T&)> onValue = {})
        : MuYieldInstructionOf<T>(std::move(routine)) {
        if (onValue) {
            this->GotValue.Add(this, std::move(onValue));
        }
    }
};

// Runs a routine, wrapped as an instruction, on any component. What its first step yields is not waited on.
namespace SceneComponentExtentions {

RoutineHandle StartMurraRoutine(Component& host, Routine routine);

template <class T>
RoutineHandle StartMurraRoutine(Component& host, Routine routine, std::shared_ptr<MurraRoutineOf<T>>& instruction) {
    instruction = std::make_shared<MurraRoutineOf<T>>(std::move(routine));
    return StartRoutine(host, Routine(instruction));
}

}  // namespace SceneComponentExtentions
}  // namespace brim::frame
