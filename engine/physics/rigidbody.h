#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace nursery {

enum class BodyType {
    Dynamic,    ///< Falls, takes forces and is stopped by solid colliders.
    Kinematic,  ///< Moves only by its velocity or when it is put somewhere.
};

/// Lets physics move an object, together with the colliders on it and below it. Every field may change at any time,
/// and a tween or a direct pose moves the body too. Deactivating it takes its speed away.
class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : bodyType(type) {}

    BodyType bodyType;
    /// While false it stays put and its colliders neither collide nor trigger. Queries and touches still find them.
    bool simulated = true;
    float mass = 1.0f;
    /// Negative rises.
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool freezeRotation = false;

    Vec2 velocity{0};
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0.0f;

    /// Pushes a dynamic body during the next fixed step only, and wakes it.
    void AddForce(Vec2 force) { _force += force; }

    Vec2 Position() const { return transform().Position(); }
    /// Goes there in the next fixed step.
    void MovePosition(Vec2 target) { _target = target; }

    // For the physics step.

    bool IsMovedByForces() const { return _liveId != 0 && simulated && bodyType == BodyType::Dynamic; }
    /// New each time it is enabled, and 0 while it is not.
    std::uint64_t LiveId() const { return _liveId; }
    /// Makes the moves that involve no forces.
    void MoveByItself(float seconds);
    Vec2 TakeForce() { return std::exchange(_force, Vec2(0)); }

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 _force{0};
    std::optional<Vec2> _target;
    std::uint64_t _liveId = 0;
};

}  // namespace nursery
