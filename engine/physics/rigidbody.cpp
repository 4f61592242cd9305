/*
 * Makes the moves that need no forces and keeps the body in the roster while it is enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/step/roster.h"

namespace nursery {

void Rigidbody2D::MoveByItself(float seconds) {
    // Force given to a body that cannot use it now is dropped, not saved up.
    if (!IsMovedByForces()) _force = Vec2(0);
    // Taking the target clears it, so it counts for one step, in place of any kinematic velocity.
    if (const auto target = std::exchange(_target, std::nullopt)) {
        transform().SetPosition(*target);
        if (IsMovedByForces()) velocity = Vec2(0);  // A carried body must not gather speed for its release.
    } else if (simulated && bodyType == BodyType::Kinematic) {
        if (velocity != Vec2(0)) transform().Translate(velocity * seconds);
        if (angularVelocity != 0) transform().SetRotation(transform().Rotation() + angularVelocity * seconds);
    }
}

void Rigidbody2D::OnAdded() {
    for (const auto& collider : object().AllInChildren<Collider2D>()) collider->ForgetBody();
}

void Rigidbody2D::OnEnable() {
    _liveId = Roster::Current().Enter(*this);
}

void Rigidbody2D::OnDisable() {
    _liveId = 0;
    Roster::Current().Leave(*this);
    velocity = _force = Vec2(0);
    angularVelocity = 0;
    _target.reset();
}

}  // namespace nursery
