#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/scene/scene_object.h"
#include "hud/rewardflight/besier_point_input.h"

namespace brim::hud {

// One end of a path, with its inner control point. Both are positions in the world.
struct BesierPoint {
    Vec3 Point;
    Vec3 Tangent;
};

// The path of one flight.
struct BezierSegment {
    Vec3 EvaluatePosition(float progress) const;

    BesierPoint PointA;
    BesierPoint PointB;
};

namespace AtoBUtiles {

// UI and map share one world, so no point needs converting.
BesierPoint PreparePoint(const BesierPointInput& inputPoint);
BezierSegment CalculateSegment(const BesierPointInput& inputPointA, const BesierPointInput& inputPointB);

}  // namespace AtoBUtiles

// How the copies of a flight move. Each Randomize value is the share that may be taken off at random.
struct MotionData {
    float RandomizedRightOffset() const;
    float RandomizedDuration() const;
    float RandomizedStartAngle() const;
    float RandomizedDestinationAngle() const;

    Ease CurveXOffset = [](float) { return 0.0f; };  // Sideways sway.
    Ease CurveProgressRemap = ease::Linear;          // Position and scale.
    Ease CurveRotationRemap = ease::Linear;
    float Duration = 3;
    float RandomizeDuration = 0;
    float StartDelay = 0;  // Between two copies.
    float MaxMotionRadius = 1;
    float RandomizeMotionRadius = 1;
    float ScaleStart = 3;
    float ScaleEnd = 1;
    float StartAngleOffset = 0;
    float StartRandomAngle = 360;
    float RotationTargetAngle = 0;
    float RandomizeRotationTarget = 0;
};

struct AtoBDataBase {
    int count = 0;
    ObjectTemplate movingObject;  // Builds the body of one copy, in canvas units.
    std::shared_ptr<SceneObject> parent;
    std::shared_ptr<const MotionData> motionData;  // None means the defaults.
    bool reverse = false;
    std::function<void()> onCompleteAllItems;
    std::function<void()> onCompleteItem;
};

// One flight, ready to be run.
struct AtoBDataExtended : AtoBDataBase {
    BezierSegment segment;
};

}  // namespace brim::hud
