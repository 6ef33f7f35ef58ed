#pragma once

#include "engine/space/camera.h"
#include "engine/space/physics.h"

// What the pointer points at among the colliders. A miss, or a missing camera, gives null or the zero point.
namespace brim::libs::MouseHelper {

// The point is in the world, or else in the coordinates of the object that was hit.
Vec3 GetMouseRaycastPoint(int specificMask, SceneObject*& collidedObject, const Camera* camera,
                          bool getWorldPoint = true);
Vec3 GetMouseRaycastPoint(int specificMask, SceneObject*& collidedObject, bool getWorldPoint = true);

// The first hit of a frame stands for the whole frame, whatever camera and mask are given later.
Vec3 GetMouseRaycastPoint(const Camera* camera, int specificMask = physics::kAllLayers);
Vec3 GetMouseRaycastPoint(int specificMask = physics::kAllLayers);

SceneObject* GetMouseRaycastHitSceneObject(const Camera* camera, int specificMask = physics::kAllLayers);
SceneObject* GetMouseRaycastHitSceneObject(int specificMask = physics::kAllLayers);

SceneObject* GetRaycastHitSceneObject(Vec2 position, const Camera* camera, int specificMask = physics::kAllLayers);
SceneObject* GetRaycastHitSceneObject(Vec2 position, int specificMask = physics::kAllLayers);

}  // namespace brim::libs::MouseHelper
