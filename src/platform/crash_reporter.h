#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace brim::platform {

// Stands in for the crash-report service: it keeps the trail of recent events that a report would carry.
// Any thread may use it.
class CrashReporter {
public:
    static constexpr std::size_t kMaxBreadcrumbs = 100;

    void LeaveBreadcrumb(std::string text);

    // Oldest first.
    std::vector<std::string> Breadcrumbs() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace brim::platform
