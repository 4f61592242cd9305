/*
 * Changes type, mass, gravity and collider of the body together, so that they always fit each
 * other.
 */
#include "game/hub/touch/rigidbody_switcher.h"

namespace nursery::hub {

void RigidbodySwitcher::Start() {
    // These values are kept so that the body gets them back after a fall.
    _kinematicMass = Get<Rigidbody2D>().mass;
    _kinematicGravity = Get<Rigidbody2D>().gravityScale;
}

void RigidbodySwitcher::SetActiveDynamic() {
    Switch(BodyType::Dynamic, _mass, _gravity);
}

void RigidbodySwitcher::SetActiveKinematic() {
    Switch(BodyType::Kinematic, _kinematicMass, _kinematicGravity);
    // A kinematic body still moves by its velocity, so the speed of the fall has to be cleared.
    ResetVelocity();
}

void RigidbodySwitcher::Switch(BodyType type, float mass, float gravity) {
    auto& body = Get<Rigidbody2D>();
    body.bodyType = type;
    body.mass = mass;
    body.gravityScale = gravity;
    _physicCollider->SetEnabled(type == BodyType::Dynamic);
}

}  // namespace nursery::hub
