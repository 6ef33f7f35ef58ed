/*
 * Keeps a bounded trail of breadcrumbs behind one mutex.
 */
#include "platform/crash_reporter.h"

namespace brim::platform {

void CrashReporter::LeaveBreadcrumb(std::string text) {
    const std::scoped_lock lock(_mutex);
    _breadcrumbs.push_back(std::move(text));
    // The 101st entry pushes out the oldest.
    if (_breadcrumbs.size() > kMaxBreadcrumbs) {
        _breadcrumbs.pop_front();
    }
}

// Returns a copy, which the caller can read without the lock.
std::vector<std::string> CrashReporter::Breadcrumbs() const {
    const std::scoped_lock lock(_mutex);
    return {_breadcrumbs.begin(), _breadcrumbs.end()};
}

}  // namespace brim::platform
