/*
 * Builds measurements that report a duration through a writer, falling back to the debug log when
 * none is given.
 */
#include "libs/core/stopwatch_helper.h"

#include "engine/core/console.h"
#include "engine/text/number_format.h"
#include "frame/logging/logger.h"
#include "libs/core/small_utilities.h"

namespace brim::libs::StopwatchHelper {
namespace {
const auto Log = frame::LogManager::GetLogger("StopwatchHelper");
}

Measurement::~Measurement() {
    // A destructor is noexcept, so an exception from the writer that left it would end the
    // program.
    console::Guarded([this] { Dispose(); });
}

void Measurement::LogTime() const {
    _writer(fmt::format("{1} took '{0} ms'", FormatNumber(Milliseconds(), "#,0"), _message));
}

void Measurement::Dispose() {
    if (!_stoppedAt) {
        // Set before the report, so that the time is frozen and a second Dispose, or the
        // destructor after a writer that threw, reports nothing.
        _stoppedAt = Milliseconds();
        LogTime();
    }
}

Measurement Profile(std::string msg, Writer writer) {
    if (!writer) {
        writer = [](const std::string& report) { Log.Debug(report); };
    }
    return {std::move(msg), std::move(writer)};
}

Measurement Profile(std::string msg, FormatWriter writer) {
    if (!writer) {
        return Profile(std::move(msg));
    }
    return {std::move(msg), [writer = std::move(writer)](const std::string& report) {
                // The report is finished text but this writer parses a format, so its braces are
                // doubled and the arguments stay empty.
                writer(Extensions::EscapeFormattingBraces(report), {});
            }};
}

}  // namespace brim::libs::StopwatchHelper
