#include "startup/failure_notice.h"

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/runtime.h"
#include "platform/system_notice.h"

namespace brim::startup {

void ReportFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error) {
    log.Error(title, error);
    if (!kIsDebugBuild) {
        console::Unhandled(error);  // A release build's log does not reach the terminal.
    }
    platform::ShowSystemNotice(title, MessageOf(error), 0);
}

}  // namespace brim::startup
