/*
 * Keeps a record of delayed calls in a component on the target's object, along with the routine
 * that waits and makes each call, so that Cancel can find them by target and method and stop them.
 */
#pragma once

#include <any>
#include <optional>

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"

namespace brim::engine {

// Calls methods of its object's components later, in game time. As with any routine, the calls end when the object is
// deactivated or their component is destroyed.
class DelayedCalls : public Component {
public:
    template <class T, class TMethod>
    static void Start(T& target, TMethod method, float delay, std::optional<float> interval = {}) {
        auto& calls = target.Owner().template GetOrAdd<DelayedCalls>()->_calls;
        std::erase_if(calls, [](const Call& call) { return !call.Run.IsRunning(); });
        const auto call = [&target, method] { (target.*method)(); };
        calls.push_back({&target, method, StartRoutine(target, Repeat(call, delay, interval))});
    }

    template <class TMethod>
    static void Cancel(const Component& target, TMethod method) {
        for (const auto& call : target.Owner().GetOrAdd<DelayedCalls>()->_calls) {
            // The cast gives null when the stored method has another type, so only methods of the
            // same type are compared.
            const auto* called = std::any_cast<TMethod>(&call.Method);
            if (call.Target == &target && called && *called == method) {
                call.Run.Stop();
            }
        }
    }

private:
    struct Call {
        const Component* Target;
        std::any Method;
        RoutineHandle Run;
    };

    static Routine Repeat(std::function<void()> call, float delay, std::optional<float> interval) {
        co_yield WaitForSeconds(delay);
        call();
        // Tests whether an interval was given, not its value: delay 2 and interval 0.5 wait 2,
        // then 0.5 before each further call. Without one, the call is made once.
        while (interval) {
            co_yield WaitForSeconds(*interval);
            call();
        }
    }

    std::vector<Call> _calls;
};

}  // namespace brim::engine
