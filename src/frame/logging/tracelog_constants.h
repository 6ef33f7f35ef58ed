#pragma once

#include <string_view>

// Every breadcrumb of what the player did begins with this tag. Logged at Trace, they reach the crash reporter by it.
namespace brim::frame::TracelogConstants {

inline constexpr std::string_view CRASH_REPORT_TAG = "[Quillet] ";

}  // namespace brim::frame::TracelogConstants
