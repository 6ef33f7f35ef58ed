#include "libs/core/flow.h"

#include <fmt/format.h>

#include "engine/time/precise_stopwatch.h"
#include "frame/logging/logger.h"

namespace brim::libs {
namespace {
const auto Log = frame::LogManager::GetLogger("Flow");
}

Flow& Flow::WithTask(std::function<Task<>()> task, Name name) {
    _steps.push_back({std::move(task), name.value_or(fmt::format("Step #{0}", _steps.size()))});
    return *this;
}

Flow& Flow::WithVoid(std::function<void()> action, Name name) {
    const auto work = [action = std::move(action)] {
        action();
        return CompletedTask();
    };
    return WithTask(work, std::move(name));
}

Flow& Flow::WithFlow(Flow flow, Name name) {
    return WithTask([flow = std::move(flow)] { return flow.Run(); }, std::move(name));
}

Task<> Flow::RunSteps(Flow flow) {
    Log.Info(fmt::format("Flow '{0}' started", flow._name));
    const PreciseStopwatch stopwatch;
    for (const auto& step : flow._steps) {
        if (flow._token.stop_requested()) {
            Log.Info(fmt::format("Flow '{0}' canceled", flow._name));
            break;
        }
        if (!co_await RunStep(flow._name, &step)) {
            break;
        }
    }
    Log.Info(fmt::format("Flow '{0}' completed after {1}ms", flow._name, stopwatch.ElapsedMilliseconds()));
}

Task<bool> Flow::RunStep(std::string flowName, const Step* step) {
    Log.Info(fmt::format("Flow '{0}' step '{1}' started", flowName, step->Name));
    const PreciseStopwatch stopwatch;
    try {
        co_await step->Work();
    } catch (const FlowCanceledException& stop) {
        Log.Info(fmt::format("Flow '{0}' step '{1}' canceled after {2}ms: {3}", flowName, step->Name,
                             stopwatch.ElapsedMilliseconds(), stop.what()));
        co_return false;
    } catch (...) {
        Log.Error(fmt::format("Flow '{0}' step '{1}' failed after {2}ms", flowName, step->Name,
                              stopwatch.ElapsedMilliseconds()),
                  std::current_exception());
        throw;
    }
    Log.Info(fmt::format("Flow '{0}' step '{1}' completed after {2}ms", flowName, step->Name,
                         stopwatch.ElapsedMilliseconds()));
    co_return true;
}

}  // namespace brim::libs
