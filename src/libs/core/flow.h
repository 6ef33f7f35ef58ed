#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "net/app_exception.h"

namespace brim::libs {

// How a step stops its flow without failing it.
struct FlowCanceledException : net::AppException {
    using AppException::AppException;
};

// Named steps that run in order, with a log line at the start and end of each. The token is read between steps, and
// a flow that it stops still completes; only a failing step fails the run. A run works on its own copy of the flow.
class Flow {
public:
    using Name = std::optional<std::string>;

    explicit Flow(std::stop_token token, std::string name = {}) : _token(std::move(token)), _name(std::move(name)) {}

    Flow& WithTask(std::function<Task<>()> task, Name name = {});
    Flow& WithVoid(std::function<void()> action, Name name = {});
    Flow& WithFlow(Flow flow, Name name = {});

    Task<> Run() const { return RunSteps(*this); }

private:
    struct Step {
        std::function<Task<>()> Work;
        std::string Name;
    };

    static Task<> RunSteps(Flow flow);

    // Answers whether the flow goes on.
    static Task<bool> RunStep(std::string flowName, const Step* step);

    std::stop_token _token;
    std::string _name;
    std::vector<Step> _steps;
};

}  // namespace brim::libs
