#pragma once

#include <string>

#include "frame/logging/logger.h"

namespace brim::core {

// For an error that the player would otherwise see as a game that hangs: logs it, and says so on screen.
void ReportFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error);

// The same for a start-up that went wrong, whose notice offers to start the game again: the run quits, and the next
// one begins where the first did, with nothing of it left over.
void ReportStartUpFailure(const frame::Logger& log, const std::string& title, const std::exception_ptr& error);

// Ends this run, and has the next one begin where the first did, with nothing of it left over.
void StartAgain();

// Whether this run is to be followed by a new one.
bool IsStartAgainRequested();

}  // namespace brim::core
