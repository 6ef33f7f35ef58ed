/*
 * Turns a routine into a small state machine that its host steps. Start, Stop, Pause and Resume
 * act only from a state that fits, and go through SetState, which tells the nested instruction
 * first and the listeners after. Advance steps the nested instruction before the outer routine,
 * and ends in Finished or CaughtException.
 */
#include "frame/scene/mu_yield_instruction.h"

#include "frame/tools/murra_log.h"

namespace brim::frame {

using enum YieldStateType;

void MuYieldInstruction::SetState(YieldStateType state) {
    // The new state is stored before anyone hears of it, so a listener reads it already, and
    // setting the same state again raises nothing.
    if (std::exchange(_state, state) == state) {
        return;
    }
    const auto self = weak_from_this().lock();  // Its host may let go of it on hearing this.
    if (const auto nested = NestedInstruction()) {
        nested->SetState(state);
    }
    StateChanged(*this, state);
}

void MuYieldInstruction::Start() {
    if (_state == NotRunning) {
        _routine = GetRoutineFunction();
        SetState(Running);
    }
}

void MuYieldInstruction::Stop() {
    if (_state == Running || _state == Paused) {
        SetState(Stopped);
    }
}

void MuYieldInstruction::Pause() {
    if (_state == Running) {
        SetState(Paused);
    }
}

void MuYieldInstruction::Resume() {
    if (_state == Paused) {
        SetState(Running);
    }
}

bool MuYieldInstruction::Advance() {
    const auto self = weak_from_this().lock();
    try {
        const auto nested = NestedInstruction();
        // While the nested instruction has steps left, the short circuit holds the outer routine
        // back. In the call that ends the nested one, the outer routine moves on at once.
        if ((nested && nested->Advance()) || _routine.Advance()) {
            return true;
        }
    } catch (...) {
        _exception = std::current_exception();
        SetState(YieldStateType::CaughtException);
        CaughtException();
        return false;
    }
    SetState(Finished);
    Completed();
    return false;
}

void MuYieldInstruction::ThrowIfFailed(TypeId valueType) const {
    if (_exception) {
        frame::MurraLog::Log("MuYieldInstruction<{0}>: Tried accessing value with exception:\n\r{1}",
                             frame::LogLevelType::Exception, {valueType.Name(), Describe(_exception)});
        std::rethrow_exception(_exception);
    }
}

std::shared_ptr<MuYieldInstruction> MuYieldInstruction::NestedInstruction() const {
    return std::dynamic_pointer_cast<MuYieldInstruction>(LastYielded().Nested);
}

RoutineHandle SceneComponentExtentions::StartMurraRoutine(Component& host, Routine routine) {
    return StartRoutine(host, Routine(std::make_shared<MurraRoutine>(std::move(routine))));
}

}  // namespace brim::frame
