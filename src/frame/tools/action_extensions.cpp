#include "frame/tools/action_extensions.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"

namespace brim::frame {

void detail::ReportSubscriberFailure(const std::exception_ptr& error) {
    // Handlers have no names at run time; the error has to speak for the one that failed.
    console::Error(fmt::format("SafeInvokeLogic encountered an exception at '{0}.{1}:\n\n{2}", "subscriber", "handler",
                               Describe(error)));
}

void ActionExtensions::SafeInvoke(const std::function<void()>& action) {
    try {
        if (action) {
            action();
        }
    } catch (...) {
        detail::ReportSubscriberFailure(std::current_exception());
    }
}

}  // namespace brim::frame
