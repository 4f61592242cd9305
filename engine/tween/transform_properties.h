/*
 * Names the transform properties that tweens read and write, each through the transform's getter
 * and setter.
 */
#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/property_motion.h"

namespace nursery::properties {

// `T` selects the setter overload that takes that type, and the getter's result is converted to
// it, so one name serves both `Vec2` and `Vec3`.
template <class T>
inline constexpr auto kPosition = kProperty<Transform, T, &Transform::Position, &Transform::SetPosition>;
template <class T>
inline constexpr auto kLocalPosition = kProperty<Transform, T, &Transform::LocalPosition, &Transform::SetLocalPosition>;

inline constexpr auto kScale = kProperty<Transform, Vec2, &Transform::LocalScale, &Transform::SetLocalScale>;
// Angles are plain numbers here; going the shorter way round is up to the tween's course.
inline constexpr auto kRotation = kProperty<Transform, float, &Transform::Rotation, &Transform::SetRotation>;
inline constexpr auto kLocalRotation =
    kProperty<Transform, float, &Transform::LocalRotation, &Transform::SetLocalRotation>;
inline constexpr auto kYaw = kProperty<Transform, float, &Transform::Yaw, &Transform::SetYaw>;

}  // namespace nursery::properties
