#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace nursery::hub {

/// Switches the body on its object between resting and falling.
class RigidbodySwitcher final : public Component {
public:
    // Set by the scene.
    /// Enabled only while it falls.
    Ref<Collider2D> _physicCollider;
    float _mass = 1;
    float _gravity = 1;

    void SetActiveDynamic();
    void SetActiveKinematic();
    void ResetVelocity() { Get<Rigidbody2D>().velocity = Vec2(0); }

private:
    void Start() override;
    void Switch(BodyType type, float mass, float gravity);

    float _kinematicMass = 1;
    float _kinematicGravity = 1;
};

}  // namespace nursery::hub
