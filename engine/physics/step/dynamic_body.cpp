/*
 * Carries one body's state into Box2D before a step and back after it. It remembers the transform
 * version and the speeds it last wrote, so that only changes made elsewhere are passed on and a
 * resting body can stay asleep.
 */
#include "engine/physics/step/dynamic_body.h"

#include <box2d/b2_world.h>

#include "engine/physics/step/box2d_pose.h"

namespace nursery {
namespace {

constexpr float kLightestMass = 0.0001f;

Vec2 FiniteOrZero(Vec2 v) {
    return std::isfinite(v.x + v.y) ? v : Vec2(0);
}

}  // namespace

DynamicBody::DynamicBody(b2World& world, Rigidbody2D& source) : _source(source), _liveId(source.LiveId()) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    _body = world.CreateBody(&definition);
}

DynamicBody::~DynamicBody() {
    _body->GetWorld()->DestroyBody(_body);
}

void DynamicBody::ReadPose() {
    const Transform& transform = _source->transform();
    // No version is known at first, so the first call always tries to place the body.
    if (std::exchange(_poseVersion, transform.Version()) != transform.Version()) Teleport(*_body, transform);
}

void DynamicBody::ReadMotion() {
    Rigidbody2D& source = *_source;
    _body->SetFixedRotation(source.freezeRotation);
    ReadMass();
    _body->SetLinearDamping(source.linearDamping);
    _body->SetAngularDamping(source.angularDamping);
    if (_body->GetGravityScale() != source.gravityScale) {
        // Box2D does not wake a body for a new gravity scale, so one at rest would go on hanging
        // or lying there.
        _body->SetGravityScale(source.gravityScale);
        _body->SetAwake(true);
    }
    if (source.velocity != _velocity) _body->SetLinearVelocity(ToBox2D(FiniteOrZero(source.velocity)));
    if (source.angularVelocity != _angularVelocity) _body->SetAngularVelocity(glm::radians(source.angularVelocity));
    if (const Vec2 force = FiniteOrZero(source.TakeForce()); force != Vec2(0)) {
        _body->ApplyForceToCenter(ToBox2D(force), /*wake=*/true);
    }
    _wasAwake = _body->IsAwake();
}

// Box2D weighs a body by its area whenever its shapes change. Keep that spread, but scale it to the given mass.
void DynamicBody::ReadMass() {
    const float mass = std::max(_source->mass, kLightestMass);
    if (_body->GetMass() == mass) return;
    // Starts again from the weight by area, so that earlier scaling does not pile up. If that
    // gives mass 4 and inertia 2, a wanted mass of 10 gives inertia 5.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    _body->SetMassData(&data);
}

void DynamicBody::WriteBack() {
    // A body that fell asleep during the step still has a last pose to write, and one that was
    // woken during it has a first. Only one asleep both before and after is skipped.
    if (!_wasAwake && !_body->IsAwake()) return;
    Transform& transform = _source->transform();
    transform.SetPosition(FromBox2D(_body->GetPosition()));
    // An unchanged angle is not written, so converting it to degrees and back cannot make it
    // drift.
    if (_body->GetAngle() != glm::radians(transform.Rotation())) transform.SetRotation(glm::degrees(_body->GetAngle()));
    // Taken after the writes above, or the next `ReadPose` would take them for a move from
    // outside.
    _poseVersion = transform.Version();
    _source->velocity = _velocity = FromBox2D(_body->GetLinearVelocity());
    _source->angularVelocity = _angularVelocity = glm::degrees(_body->GetAngularVelocity());
}

}  // namespace nursery
