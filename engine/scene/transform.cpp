/*
 * Turns local poses into world poses and back, computing them only when asked. A setter that
 * changes a value marks the transform and its descendants stale; the next read recomputes the
 * matrix, refreshing stale ancestors on the way. World setters convert through the parent and
 * store local values, so the local pose stays the only source.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace nursery {
namespace {

float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkStale();
}

Vec3 Transform::Position() const {
    // Must come before `_worldZ` is read, as this call is what refreshes it.
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldZ};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetPosition(Vec2(position));
    // Keeps the x and y just stored and sets z by plain subtraction: under a parent at z 2, a
    // wanted 5 is stored as 3.
    SetLocalPosition(Vec3(Vec2(_position), position.z - (parent ? parent->Position().z : 0)));
}

void Transform::SetPosition(Vec2 position) {
    const Transform* parent = Parent();
    if (!parent) return SetLocalPosition(position);
    // Under a parent scaled to nothing every place is the same place; keep the one it will grow back to.
    if (std::isnormal(parent->LocalToWorld().Determinant())) SetLocalPosition(parent->ToLocal(position));
}

void Transform::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkStale();
}

Vec2 Transform::WorldScale() const {
    const Vec2 own(_scale.x * YawFactor(), _scale.y);
    return Parent() ? Parent()->WorldScale() * own : own;
}

void Transform::SetWorldScale(Vec2 scale) {
    const Vec2 inherited = (Parent() ? Parent()->WorldScale() : Vec2(1)) * Vec2(YawFactor(), 1);
    // With an inherited 2, a wanted 3 is stored as 1.5. If either inherited factor is zero there
    // is nothing to divide by, and the local scale stays.
    if (std::isnormal(inherited.x * inherited.y)) SetLocalScale(scale / inherited);
}

void Transform::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) MarkStale();
}

float Transform::Rotation() const {
    return (Parent() ? Parent()->Rotation() : 0) + _rotation * ParentHandedness() * SignOf(YawFactor());
}

void Transform::SetRotation(float degrees) {
    // Undoes `Rotation`; the signs are 1 or -1, so multiplying again cancels them. Under an
    // unrotated, mirrored parent a local 30 reads as -30, and setting -30 stores 30.
    SetLocalRotation((degrees - (Parent() ? Parent()->Rotation() : 0)) * ParentHandedness() * SignOf(YawFactor()));
}

void Transform::SetYaw(float degrees) {
    if (std::exchange(_yaw, degrees) != degrees) MarkStale();
}

const Transform* Transform::Parent() const {
    // Null at the top of a scene, so the hidden root's own pose never enters the result.
    return _object.parent() ? &_object.parent()->transform() : nullptr;
}

float Transform::YawFactor() const {
    return _yaw == 0 ? 1 : std::cos(glm::radians(_yaw));
}

float Transform::ParentHandedness() const {
    return Parent() ? SignOf(Parent()->LocalToWorld().Determinant()) : 1;
}

void Transform::MarkStale() {
    // This holds because `Recompute` refreshes the parent first, and new transforms start stale.
    if (_isStale) return;  // Then all below it are stale too.
    _isStale = true;
    for (const auto& child : _object._children) child->transform().MarkStale();
}

void Transform::Recompute() const {
    const float angle = glm::radians(_rotation);
    const Vec2 turn = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 narrowing(YawFactor(), 1);
    // The yaw factor acts on x after the rotation and leaves the position alone, so the object
    // turns about its own origin. At 60 degrees it is 0.5, at 180 it is -1.
    _world = {turn * _scale.x * narrowing, Vec2(-turn.y, turn.x) * _scale.y * narrowing, Vec2(_position)};
    _worldZ = _position.z;
    if (const Transform* parent = Parent()) {
        _world = parent->LocalToWorld() * _world;
        // Current only because `LocalToWorld` has just run on the parent.
        _worldZ += parent->_worldZ;
    }
    _isStale = false;
    ++_version;
}

}  // namespace nursery
