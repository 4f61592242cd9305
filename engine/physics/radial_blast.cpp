/*
 * Each fixed step, pushes the bodies of the colliders inside a circle, each body once however many
 * of its colliders are hit.
 */
#include "engine/physics/radial_blast.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace nursery {

void RadialBlast::FixedUpdate() {
    const Vec2 center = transform().Position();
    std::vector<Rigidbody2D*> pushed;
    for (const auto& collider : Physics2D::OverlapAll(Shape::Circle(center, radius), layers)) {
        Rigidbody2D* body = collider->Body();
        if (!body || std::ranges::count(pushed, body) > 0) continue;
        pushed.push_back(body);
        const Vec2 away = collider->Bounds().Center() - center;
        // A collider centred exactly on the blast has no direction away, so it goes up.
        body->AddForce(force * (away == Vec2(0) ? Vec2(0, 1) : Normalized(away)));
    }
}

}  // namespace nursery
