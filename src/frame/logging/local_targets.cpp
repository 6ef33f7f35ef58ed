/*
 * Two log targets that pass formatted lines on: one to the engine's console at a matching
 * severity, the other to the crash reporter as breadcrumbs.
 */
#include "frame/logging/local_targets.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "frame/logging/tracelog_constants.h"
#include "platform/crash_reporter.h"

namespace brim::frame {

void EngineConsoleTarget::Write(const Entry& entry, IFormatter& formatter) {
    switch (entry.Level) {
        case LogLevel::Trace:
        case LogLevel::Debug:
        case LogLevel::Info: return console::Log(formatter.Format(entry));
        case LogLevel::Warn: return console::Warning(formatter.Format(entry));
        case LogLevel::Error:
        case LogLevel::Fatal: return console::Error(formatter.Format(entry));
    }
}

void EngineConsoleTarget::Write(const std::string& /*content*/) {
    throw NotSupportedException("The console needs an entry's level");
}

void CrashReportTarget::Write(const Entry& entry, IFormatter& formatter) {
    // The level is checked first, so that other entries are not formatted for nothing.
    if (entry.Level != LogLevel::Trace) {
        return;
    }
    // The marker is sought in the whole formatted line, so it counts in the tag or category column
    // as well as in the message.
    if (auto line = formatter.Format(entry); line.find(TracelogConstants::CRASH_REPORT_TAG) != std::string::npos) {
        _reporter->LeaveBreadcrumb(std::move(line));
    }
}

}  // namespace brim::frame
