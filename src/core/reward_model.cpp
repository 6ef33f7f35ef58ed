/*
 * Draws the random values for one copy of a flight. Each call rolls anew, so a caller that needs
 * the same value twice must keep it.
 */
#include "core/reward_model.h"

#include "engine/core/random.h"

namespace brim::core {
namespace {

// Value 3 with share 0.5 gives something from 1.5 to 3; share 0 leaves the value whole.
float LessAtRandom(float value, float share) {
    return value - random::Range(0.0f, value * share);
}

}  // namespace

float MotionData::RandomizedRightOffset() const {
    return LessAtRandom(MaxMotionRadius, RandomizeMotionRadius);
}

float MotionData::RandomizedDuration() const {
    return LessAtRandom(Duration, RandomizeDuration);
}

float MotionData::RandomizedStartAngle() const {
    return random::Range(0.0f, StartRandomAngle) + StartAngleOffset;
}

float MotionData::RandomizedDestinationAngle() const {
    return LessAtRandom(RotationTargetAngle, RandomizeRotationTarget);
}

}  // namespace brim::core
