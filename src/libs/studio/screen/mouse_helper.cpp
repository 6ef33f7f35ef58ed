/*
 * Casts rays from a screen position through a camera and reports the point or the object hit. The
 * overloads without a camera use the main one, and all of them end in Cast. Only the point look-up
 * without an object result shares state, a hit remembered for the current frame.
 */
#include "libs/studio/screen/mouse_helper.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"

namespace brim::libs::MouseHelper {
namespace {

struct LastRaycast {
    int Frame = 0;
    Vec3 Point;
};

// A missing camera looks just like a miss, so callers have one case to handle.
std::optional<physics::Hit> Cast(Vec2 position, const Camera* camera, int mask) {
    return camera ? physics::Raycast(camera->ScreenPointToRay(position), mask) : std::nullopt;
}

}  // namespace

Vec3 GetMouseRaycastPoint(int specificMask, SceneObject*& collidedObject, const Camera* camera, bool getWorldPoint) {
    const auto hit = Cast(input::PointerPosition(), camera, specificMask);
    // Written on a miss too, so the caller never keeps an object from an earlier call. The pointer
    // does not own the object.
    collidedObject = hit ? &hit->Body->Owner() : nullptr;
    if (!hit) {
        return {};
    }
    return getWorldPoint ? hit->Point : collidedObject->InverseTransformPoint(hit->Point);
}

Vec3 GetMouseRaycastPoint(int specificMask, SceneObject*& collidedObject, bool getWorldPoint) {
    return GetMouseRaycastPoint(specificMask, collidedObject, Camera::Main().get(), getWorldPoint);
}

Vec3 GetMouseRaycastPoint(const Camera* camera, int specificMask) {
    auto& last = PerRun<LastRaycast>();
    if (last.Frame != game_clock::FrameCount()) {
        const auto hit = Cast(input::PointerPosition(), camera, specificMask);
        // A miss is not remembered. If the first call in frame 120 misses, a second one casts
        // again, and once that hits, later calls in frame 120 return its point.
        if (!hit) {
            return {};
        }
        last = {game_clock::FrameCount(), hit->Point};
    }
    return last.Point;
}

Vec3 GetMouseRaycastPoint(int specificMask) {
    return GetMouseRaycastPoint(Camera::Main().get(), specificMask);
}

// Casts anew at each call, so it can disagree with the remembered point when the camera or mask
// differs.
SceneObject* GetMouseRaycastHitSceneObject(const Camera* camera, int specificMask) {
    return GetRaycastHitSceneObject(input::PointerPosition(), camera, specificMask);
}

SceneObject* GetMouseRaycastHitSceneObject(int specificMask) {
    return GetMouseRaycastHitSceneObject(Camera::Main().get(), specificMask);
}

SceneObject* GetRaycastHitSceneObject(Vec2 position, const Camera* camera, int specificMask) {
    const auto hit = Cast(position, camera, specificMask);
    return hit ? &hit->Body->Owner() : nullptr;
}

SceneObject* GetRaycastHitSceneObject(Vec2 position, int specificMask) {
    return GetRaycastHitSceneObject(position, Camera::Main().get(), specificMask);
}

}  // namespace brim::libs::MouseHelper
