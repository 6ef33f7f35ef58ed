#pragma once

#include <string>

#include "engine/core/core.h"

// Random names of the kind that people choose for themselves.
namespace brim::libs::UniqueNameGenerator {

// Such as "BraveOtter" or "MistyComet42".
std::string GeneratePlayerName();

// One of those, or a first name.
std::string GenerateBotName();

// Such as "Clara", "claraK" or "Zorvath7".
std::string InternalGenerateName(bool useFirstNames);

}  // namespace brim::libs::UniqueNameGenerator
