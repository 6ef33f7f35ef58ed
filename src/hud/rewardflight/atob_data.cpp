#include "hud/rewardflight/atob_data.h"

#include "engine/core/random.h"

namespace brim::hud {
namespace {

float LessAtRandom(float value, float share) {
    return value - random::Range(0.0f, value * share);
}

}  // namespace

Vec3 BezierSegment::EvaluatePosition(float progress) const {
    const auto along = [progress](Vec3 from, Vec3 to) { return from + (to - from) * progress; };
    const Vec3 middle = along(PointA.Tangent, PointB.Tangent);
    return along(along(along(PointA.Point, PointA.Tangent), middle),
                 along(middle, along(PointB.Tangent, PointB.Point)));
}

BesierPoint AtoBUtiles::PreparePoint(const BesierPointInput& inputPoint) {
    constexpr Vec3 kIntoTheScreen{0, 0, 1};
    return {inputPoint.Point, inputPoint.Canvas ? inputPoint.Point + kIntoTheScreen : inputPoint.Tangent};
}

BezierSegment AtoBUtiles::CalculateSegment(const BesierPointInput& inputPointA, const BesierPointInput& inputPointB) {
    return {PreparePoint(inputPointA), PreparePoint(inputPointB)};
}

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

}  // namespace brim::hud
