#include "engine/async/cancellation.h"

namespace brim::engine {

LinkedStopSource::LinkedStopSource(std::initializer_list<std::stop_token> tokens) {
    for (const auto& token : tokens) {
        _links.emplace_back(token, [this] { RequestStop(); });
    }
}

void LinkedStopSource::RequestStop() const {
    // A callback may destroy this object.
    std::stop_source(_source).request_stop();
}

void WhilePending(const AnyTask& task, const std::stop_token& token, std::function<void()> onStop) {
    if (!task.IsPending() || !token.stop_possible()) {
        return;
    }
    // The callback runs a copy, as settling the task destroys the registration.
    const auto registration = std::make_shared<StopCallback>(token, [onStop] { std::function(onStop).operator()(); });
    task.OnSettled([registration] {});
}

}  // namespace brim::engine
