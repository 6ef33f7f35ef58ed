/*
 * Limits how many jobs run at once by handing out slots. A job takes a slot or waits in line for
 * one, runs, and gives the slot back, which wakes the next in line.
 */
#include "libs/core/task_queuer.h"

#include <deque>

#include "engine/async/cancellation.h"
#include "engine/core/scope_guard.h"

namespace brim::libs {

struct TaskQueuer::Slots {
    Task<> Take(const std::stop_token& token) {
        ThrowIfStopRequested(token);
        if (Free > 0) {
            --Free;
            return CompletedTask();
        }
        // Queued, so that a long line of jobs that end at once does not nest.
        const auto turn = Waiting.emplace_back(Resume::Queued);
        // A cancelled turn stays in the line until GiveBack reaches it.
        WhilePending(turn.GetTask(), token, [turn] { turn.TrySetCanceled(); });
        return turn.GetTask();
    }

    void GiveBack() {
        while (!Waiting.empty()) {
            const auto next = Waiting.front();
            Waiting.pop_front();
            // False for a cancelled turn, which is skipped. Otherwise the slot passes on directly
            // and Free stays as it is, so no newcomer can overtake. With two slots and three jobs,
            // Free stays 0 when the first job ends and the third starts.
            if (next.TrySetResult()) {
                return;
            }
        }
        ++Free;
    }

    int Free;
    std::deque<TaskCompletionSource<>> Waiting;
};

TaskQueuer::TaskQueuer(int dop) : _slots(std::make_shared<Slots>(dop)) {}

Task<> TaskQueuer::PerformInQueue(std::function<Task<>()> func, std::stop_token cancellationToken) {
    const auto slots = _slots;
    try {
        co_await slots->Take(cancellationToken);
        // Made only once a slot is held, so a job cancelled in the line gives nothing back.
        const ScopeGuard giveBack([&] { slots->GiveBack(); });
        co_await func();
    } catch (const OperationCanceledException&) {
        co_return;
    }
}

}  // namespace brim::libs
