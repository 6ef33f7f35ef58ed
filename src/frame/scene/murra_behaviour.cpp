/*
 * Keeps a list of running instructions and steps them in the component's update, after its own
 * MurraUpdate. The list follows the state events: Running puts an instruction on it, and pausing
 * or ending takes it off.
 */
#include "frame/scene/murra_behaviour.h"

#include "engine/time/pacing.h"

namespace brim::frame {

using frame::YieldStateType;

std::shared_ptr<frame::MurraRoutine> MuRoutineYielder::StartRoutine(Routine routine) {
    const auto instruction = std::make_shared<frame::MurraRoutine>(std::move(routine));
    Start(*instruction);
    return instruction;
}

void MuRoutineYielder::Start(frame::MuYieldInstruction& instruction) {
    // Subscribed before the start, because the Running event is what puts the instruction on the
    // list.
    instruction.StateChanged.Add(this, &MuRoutineYielder::RoutineOnStateChanged);
    instruction.Start();
}

void MuRoutineYielder::ProcessRoutines() {
    for (_next = 0; _next < _running.size();) {
        // The copy keeps the instruction alive if its own step takes it off the list.
        const auto instruction = _running[_next++];
        instruction->Advance();
    }
    if (!_running.empty()) {
        pacing::KeepAwake();
    }
}

void MuRoutineYielder::RoutineOnStateChanged(frame::MuYieldInstruction& instruction, YieldStateType newState) {
    if (newState == YieldStateType::NotRunning) {
        throw ArgumentOutOfRangeException("newState");
    }
    if (newState == YieldStateType::Running) {
        _running.push_back(Shared(&instruction));
        return;
    }
    if (newState != YieldStateType::Paused) {
        // A paused one stays subscribed, so that Resume can bring it back.
        instruction.StateChanged.Remove(this, &MuRoutineYielder::RoutineOnStateChanged);
    }
    if (const auto found = std::ranges::find(_running, Shared(&instruction)); found != _running.end()) {
        // Whichever leaves during the walk, none of the others misses its step.
        if (std::cmp_less(found - _running.begin(), _next)) {
            // With three on the list and the second being stepped, _next is 2. Its removal moves
            // the third to index 1, and _next follows.
            --_next;
        }
        _running.erase(found);
    }
}

void MurraBehaviour::Update() {
    MurraUpdate();
    _yielder.ProcessRoutines();
}

void MurraBehaviour::OnDestroy() {
    _yielder.Clear();
    MurraDestroy();
}

}  // namespace brim::frame
