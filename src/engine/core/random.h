#pragma once

#include <cstdint>

#include "engine/core/core.h"

// The game's one random generator. The same seed gives the same draws on every machine. Main thread only.
namespace brim::engine::random {

void Seed(std::uint32_t seed);

// From `min` up to, but without, `max`. An empty range gives `min`.
int Range(int min, int max);

// From `min` to `max`, both included.
float Range(float min, float max);

inline float Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace brim::engine::random
