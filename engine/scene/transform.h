#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace nursery {

class SceneObject;

/// The pose of a scene object: 2D, y up, with a z that only adds up (smaller is nearer). Angles are degrees,
/// counter-clockwise, and are kept as written. Setters that take a `Vec2` leave z alone.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& object() const { return _object; }

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    /// Moves by an offset in world space.
    void Translate(Vec2 offset) { SetPosition(Vec2(Position()) + offset); }

    /// A negative x mirrors the art, the children and the colliders.
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// The product of the scales from the top down, mirrored by any turns about y.
    Vec2 WorldScale() const;

    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(_rotation + degrees); }
    float Rotation() const;
    void SetRotation(float degrees);

    /// The local turn about the y axis. 180 mirrors; angles between narrow the object like a turning card.
    float Yaw() const { return _yaw; }
    void SetYaw(float degrees);

    const Affine& LocalToWorld() const {
        if (_isStale) Recompute();
        return _world;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }

    /// Changes whenever the world pose may have, so that others can keep what they derive from it.
    std::uint32_t Version() const {
        if (_isStale) Recompute();
        return _version;
    }

private:
    friend class SceneObject;

    const Transform* Parent() const;
    float YawFactor() const;
    float ParentHandedness() const;
    void SetWorldScale(Vec2 scale);
    void MarkStale();
    void Recompute() const;

    SceneObject& _object;
    Vec3 _position{0};
    Vec2 _scale{1};
    float _rotation = 0;
    float _yaw = 0;

    mutable Affine _world;
    mutable float _worldZ = 0;
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
};

}  // namespace nursery
