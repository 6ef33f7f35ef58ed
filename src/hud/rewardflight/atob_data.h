#pragma once

#include <functional>
#include <memory>

#include "core/reward_model.h"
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

struct AtoBDataBase {
    int count = 0;
    ObjectTemplate movingObject;  // Builds the body of one copy, in canvas units.
    std::shared_ptr<SceneObject> parent;
    std::shared_ptr<const core::MotionData> motionData;  // None means the defaults.
    bool reverse = false;
    std::function<void()> onCompleteAllItems;
    std::function<void()> onCompleteItem;
};

// One flight, ready to be run.
struct AtoBDataExtended : AtoBDataBase {
    BezierSegment segment;
};

}  // namespace brim::hud
