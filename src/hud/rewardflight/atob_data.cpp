/*
 * Turns two end points into a cubic curve and finds positions on it.
 */
#include "hud/rewardflight/atob_data.h"

namespace brim::hud {

// Blends neighbouring points repeatedly. For coordinates 0, 4, 8, 8 at 0.5: first 2, 6, 8, then 4
// and 7, then 5.5. Progress is not clamped.
Vec3 BezierSegment::EvaluatePosition(float progress) const {
    const auto along = [progress](Vec3 from, Vec3 to) { return from + (to - from) * progress; };
    const Vec3 middle = along(PointA.Tangent, PointB.Tangent);
    return along(along(along(PointA.Point, PointA.Tangent), middle),
                 along(middle, along(PointB.Tangent, PointB.Point)));
}

BesierPoint AtoBUtiles::PreparePoint(const BesierPointInput& inputPoint) {
    constexpr Vec3 kIntoTheScreen{0, 0, 1};
    // With a Canvas the given tangent is ignored: (3, 2, 0) gets (3, 2, 1), which adds no sideways
    // bend.
    return {inputPoint.Point, inputPoint.Canvas ? inputPoint.Point + kIntoTheScreen : inputPoint.Tangent};
}

BezierSegment AtoBUtiles::CalculateSegment(const BesierPointInput& inputPointA, const BesierPointInput& inputPointB) {
    return {PreparePoint(inputPointA), PreparePoint(inputPointB)};
}

}  // namespace brim::hud
