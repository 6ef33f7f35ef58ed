/*
 * Reports a promise's error from the main-thread queue rather than at once, which leaves time for
 * a handler to be attached.
 */
#include "engine/async/promise.h"

#include "engine/async/main_thread.h"
#include "engine/core/console.h"
#include "engine/core/per_run.h"

namespace brim::engine {

Event<const std::string&, const std::exception_ptr&>& UnhandledPromiseException() {
    struct Listeners : Event<const std::string&, const std::exception_ptr&> {};
    return PerRun<Listeners>();
}

void detail::ReportIfUnhandled(const AnyTask& task, std::shared_ptr<const bool> handled, std::string sender) {
    main_thread::Post([error = task.Error(), handled = std::move(handled), sender = std::move(sender)] {
        // The flag is shared, so this reads it as it stands now, not as it was when posted.
        if (*handled) {
            return;
        }
        // Listeners take the place of the console report.
        if (UnhandledPromiseException().HasSubscribers()) {
            UnhandledPromiseException()(sender, error);
        } else {
            console::Unhandled(error);
        }
    });
}

}  // namespace brim::engine
