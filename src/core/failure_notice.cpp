/*
 * Puts an error in the log and in a system notice, and can end the run so that another follows.
 * The start-up notice's button leads to StartAgain, which raises a flag and quits, and
 * IsStartAgainRequested reads that flag.
 */
#include "core/failure_notice.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "platform/system_notice.h"

namespace brim::core {
namespace {

// Kept per run, so that a new run starts with the flag down and does not ask for yet another.
struct StartAgainRequest {
    bool Requested = false;
};

void Log(const frame::Logger& log, const std::string& title, const std::exception_ptr& error) {
    log.Error(title, error);
    if (!kIsDebugBuild) {
        console::Unhandled(error);  // A release build's log does not reach the terminal.
    }
}

}  // namespace

void ReportFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error) {
    Log(log, title, error);
    platform::ShowSystemNotice(title, MessageOf(error), 0);
}

void ReportStartUpFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error) {
    Log(log, title, error);
    platform::ShowSystemNotice(title, MessageOf(error), 0, platform::NoticeAction{"Try again", StartAgain});
}

void StartAgain() {
    // Raised before the quit, so that it is already set once the run begins to end.
    PerRun<StartAgainRequest>().Requested = true;
    Runtime::Current().Quit();
}

bool IsStartAgainRequested() {
    return PerRun<StartAgainRequest>().Requested;
}

}  // namespace brim::core
