#pragma once

#include <functional>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/time/precise_stopwatch.h"

// Reports how long a block took: const auto measurement = StopwatchHelper::Profile("Baking");
namespace brim::libs::StopwatchHelper {

using Writer = std::function<void(const std::string&)>;
using FormatWriter = std::function<void(const std::string& format, fmt::format_args)>;

// Starts when it is made, and reports once: when it is disposed, or else destroyed.
class [[nodiscard]] Measurement {
public:
    Measurement(std::string message, Writer writer) : _message(std::move(message)), _writer(std::move(writer)) {}
    Measurement(const Measurement&) = delete;
    Measurement& operator=(const Measurement&) = delete;
    ~Measurement();

    std::int64_t Timing() const { return static_cast<std::int64_t>(Milliseconds()); }
    void LogTime() const;
    void Dispose();

private:
    double Milliseconds() const { return _stoppedAt.value_or(_stopWatch.TotalMilliseconds()); }

    std::string _message;
    PreciseStopwatch _stopWatch;
    Writer _writer;
    std::optional<double> _stoppedAt;
};

// Without a writer, the report goes to the log at Debug.
Measurement Profile(std::string msg, Writer writer = {});
Measurement Profile(std::string msg, FormatWriter writer);

}  // namespace brim::libs::StopwatchHelper
