#pragma once

#include <string>

#include "score.h"

namespace brim::baker {

/// Plays a score in a small room and gives the bytes of a mono WAV file. Music loops without a seam.
std::string Synthesise(const Score& score);

}  // namespace brim::baker
