#pragma once

#include "frame/logging/target.h"

namespace brim::platform {
class CrashReporter;
}

namespace brim::frame {

// Writes each line to the engine's console, as a message, a warning or an error by its level.
class EngineConsoleTarget : public Target {
public:
    void Write(const Entry& entry, IFormatter& formatter) override;
    void Write(const std::string& content) override;
};

// Leaves the Trace lines that carry the crash-report tag as breadcrumbs, so ordinary logging does not fill the trail.
class CrashReportTarget : public Target {
public:
    explicit CrashReportTarget(std::shared_ptr<platform::CrashReporter> reporter) : _reporter(std::move(reporter)) {}

    void Write(const Entry& entry, IFormatter& formatter) override;
    void Write(const std::string& /*content*/) override {}

private:
    std::shared_ptr<platform::CrashReporter> _reporter;
};

}  // namespace brim::frame
