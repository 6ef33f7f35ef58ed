/*
 * Works out where objects lie. Anchors, pivot, offset and size delta give a rectangle within the
 * parent's, while position, rotation and scale carry points up to world space or back. Derived
 * places are not stored, so queries such as Position and LocalRect walk up the parents each time.
 */
#include "engine/scene/scene_object.h"

namespace brim::engine {

SceneObject& SceneObject::Place(Vec2 anchor, Vec2 offset) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(offset);
}

SceneObject& SceneObject::Stretch(Insets insets) {
    // With insets of 10 left and 20 right in a parent 100 wide, low is 10 and high is -20, so the
    // size delta is -30 and the width 70. The position depends on the current pivot, so the pivot
    // has to be set before this call.
    const Vec2 low(insets.Left, insets.Bottom);
    const Vec2 high(-insets.Right, -insets.Top);
    return SetAnchors(anchor::BottomLeft, anchor::TopRight)
        .SetSizeDelta(high - low)
        .SetAnchoredPosition(glm::mix(low, high, _pivot));
}

SceneObject& SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return *this;
}

SceneObject& SceneObject::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return *this;
}

SceneObject& SceneObject::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    return *this;
}

SceneObject& SceneObject::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    return *this;
}

SceneObject& SceneObject::SetSize(Vec2 size) {
    // With anchors 0 and 1 across a parent 200 wide, a size of 150 stores a delta of -50. The
    // parent's size is read now, so the object still grows and shrinks with it afterwards.
    return SetSizeDelta(_anchorMin == _anchorMax ? size : size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

Rect SceneObject::WorldRect() const {
    const Vec2 origin = Position();
    const Affine toWorld{Vec2(TransformPoint({1, 0, 0})) - origin, Vec2(TransformPoint({0, 1, 0})) - origin, origin};
    return toWorld.Bounds(LocalRect());
}

Vec3 SceneObject::LocalPosition() const {
    return {AnchorPoint(ParentRect()) + _anchoredPosition, _z};
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    _z = position.z;
    return SetAnchoredPosition(Vec2(position) - AnchorPoint(ParentRect()));
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    return *this;
}

float SceneObject::Angle() const {
    return glm::degrees(glm::roll(_rotation));
}

SceneObject& SceneObject::SetAngle(float degrees) {
    return SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

SceneObject& SceneObject::SetPosition(Vec3 world) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

SceneObject& SceneObject::SetRotation(Quat world) {
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * world : world);
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Vec3 inParent = LocalPosition() + _rotation * (_scale * local);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in the opposite order: parents first, then position, rotation and
    // scale.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::inverse(_rotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero has no inverse, so it gives 0 instead of dividing by zero.
        local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
    }
    return local;
}

Rect SceneObject::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Affine SceneObject::PlacementWithin(const Rect& parent) const {
    const Vec2 origin = AnchorPoint(parent) + _anchoredPosition;
    // For a unit quaternion w is 1 only without rotation, so the axes need no turning.
    if (_rotation.w == 1) {
        return {{_scale.x, 0}, {0, _scale.y}, origin};
    }
    return {_rotation * Vec3(_scale.x, 0, 0), _rotation * Vec3(0, _scale.y, 0), origin};
}

Vec2 SceneObject::AnchorPoint(const Rect& parent) const {
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    return parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

}  // namespace brim::engine
