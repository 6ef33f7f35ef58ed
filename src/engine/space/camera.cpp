/*
 * Projection in both directions goes through one view space, with the camera at its origin and z
 * ahead, and one factor, half the picture's size at distance 1. Screen size and the object's place
 * are read on each call, so no matrix needs refreshing when they change.
 */
#include "engine/space/camera.h"

#include "engine/gfx/screen.h"
#include "engine/scene/object_traits.h"

namespace brim::engine {

std::shared_ptr<Camera> Camera::Main() {
    const auto cameras = FindActive<Camera>();
    const auto found = std::ranges::find_if(cameras, &Camera::Enabled);
    return found == cameras.end() ? nullptr : *found;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = ToView(world);
    // A point level with the camera has no projection; it is put at the screen's centre instead of
    // dividing by zero.
    const Vec2 offCenter = view.z == 0 ? Vec2(0) : Vec2(view) / view.z / HalfViewAtUnitDistance();
    return {(offCenter + 1.0f) / 2.0f * Vec2(screen::Size()), view.z};
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 offCenter = screenPoint / Vec2(screen::Size()) * 2.0f - 1.0f;
    // With z at 1, ahead * Near ends on the near plane even off centre, where ahead is longer than
    // 1. Normalising first would start the ray short of it.
    const Vec3 ahead = Owner().Rotation() * Vec3(offCenter * HalfViewAtUnitDistance(), 1);
    return {Owner().Position() + ahead * Near, glm::normalize(ahead)};
}

bool Camera::Sees(const Bounds& bounds) const {
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 view = ToView(glm::mix(bounds.Min, bounds.Max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
        const Vec2 reach = HalfViewAtUnitDistance() * view.z;
        allBelow = allBelow && glm::lessThan(view, Vec3(-reach, Near));
        allAbove = allAbove && glm::greaterThan(view, Vec3(reach, Far));
    }
    return !glm::any(allBelow || allAbove);
}

Vec3 Camera::ToView(Vec3 world) const {
    return glm::inverse(Owner().Rotation()) * (world - Owner().Position());
}

Vec2 Camera::HalfViewAtUnitDistance() const {
    const Vec2 size = screen::Size();
    return size / size.y * glm::tan(glm::radians(FieldOfView / 2));
}

}  // namespace brim::engine
