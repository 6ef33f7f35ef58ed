#pragma once

#include <string>

#include "frame/logging/logger.h"

namespace brim::startup {

// For an error that the player would otherwise see as a game that hangs: logs it, and says so on screen.
void ReportFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error);

}  // namespace brim::startup
