/*
 * Runs a single callback under a catch-all handler and sends what it throws to the console,
 * through the same reporter that the event overload hands to its subscribers.
 */
#include "frame/tools/action_extensions.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace brim::frame {

void detail::ReportSubscriberFailure(const std::type_info& owner, const std::exception_ptr& error) {
    // Methods have no names at run time.
    console::Error(fmt::format("SafeInvokeLogic encountered an exception at '{0}.{1}:\n\n{2}", SimpleName(owner),
                               "handler", Describe(error)));
}

void ActionExtensions::SafeInvoke(const std::function<void()>& action) {
    try {
        if (action) {
            action();
        }
    } catch (...) {
        // An empty action throws nothing here, so target_type names a real callable.
        detail::ReportSubscriberFailure(action.target_type(), std::current_exception());
    }
}

}  // namespace brim::frame
