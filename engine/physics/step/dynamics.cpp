/*
 * Keeps Box2D bodies and solids in line with the roster, steps the world and turns its contacts
 * into enter and exit calls. Stale solids are dropped first, then bodies and solids are matched by
 * live id, and speeds and forces are read last, because the mass depends on the shapes attached.
 * Results are written back before the contacts are collected.
 */
#include "engine/physics/step/dynamics.h"

#include <box2d/box2d.h>

#include "engine/physics/contact_listeners.h"
#include "engine/physics/physics.h"

namespace nursery {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct LayerFilter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Solid::Of(*a).Traits().Meets(Solid::Of(*b).Traits());
    }
};

bool Listens(const Component& component) {
    return dynamic_cast<const ICollisionListener*>(&component) != nullptr;
}

void Tell(Component& component, ContactPhase phase, Collider2D& own, Collider2D& other) {
    // Collision listeners have no call for a contact that merely lasts.
    if (phase == ContactPhase::Stay) return;
    auto& listener = dynamic_cast<ICollisionListener&>(component);
    if (phase == ContactPhase::Enter) {
        listener.OnCollisionEnter({own, other});
    } else {
        listener.OnCollisionExit({own, other});
    }
}

}  // namespace

Dynamics::Dynamics() : _world(std::make_unique<b2World>(b2Vec2(0, Physics2D::kGravity))), _contacts(Listens, Tell) {
    // The world keeps just a pointer to the filter, so the filter has to outlive it.
    _world->SetContactFilter(&Immortal<LayerFilter>());
}

// Defined here, where `b2World` is a complete type. Members go in reverse order, so the bodies can
// still reach the world while they are destroyed.
Dynamics::~Dynamics() = default;

void Dynamics::Step(const Roster& roster, float seconds) {
    // Solids go first, as they hang on the bodies.
    std::erase_if(_solids, [](const auto& entry) { return !entry.second.IsCurrent(); });
    MirrorBodies(roster);
    if (_bodies.empty()) {
        // Without bodies there is nothing to step. `FindContacts` still runs below, so that
        // contacts from earlier steps get their exit.
        _solids.clear();
    } else {
        MirrorSolids(roster);
        for (auto& [id, body] : _bodies) body.ReadMotion();
        _world->Step(seconds, kVelocityIterations, kPositionIterations);
        for (auto& [id, body] : _bodies) body.WriteBack();
    }
    FindContacts();
}

void Dynamics::MirrorBodies(const Roster& roster) {
    std::erase_if(_bodies, [](const auto& entry) { return !entry.second.IsWanted(); });
    for (Rigidbody2D* body : roster.Bodies()) {
        // An entry is made just once for each live id. A body that was disabled and enabled again
        // has a new id and so starts with a fresh counterpart.
        if (body->IsMovedByForces()) _bodies.try_emplace(body->LiveId(), *_world, *body).first->second.ReadPose();
    }
}

void Dynamics::MirrorSolids(const Roster& roster) {
    for (Collider2D* collider : roster.Colliders()) {
        const Rigidbody2D* body = collider->Body();
        if (collider->isTrigger || (body && !body->simulated)) continue;
        // `MirrorBodies` has already made an entry for each body moved by forces, so `at` finds
        // it. Other colliders get no host.
        b2Body* host = body && body->IsMovedByForces() ? &_bodies.at(body->LiveId()).Body() : nullptr;
        _solids.try_emplace(collider->LiveId(), *_world, *collider, host).first->second.ReadPose();
    }
}

void Dynamics::FindContacts() {
    _touching.clear();
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        Collider2D* a = &Solid::Of(*contact->GetFixtureA()).Source();
        Collider2D* b = &Solid::Of(*contact->GetFixtureB()).Source();
        _touching.emplace_back(a, b);
    }
    _contacts.KeepWhere([this](Collider2D& a, Collider2D& b) {
        // The contact list orders a pair by live id and Box2D by its own rules, so both orders are
        // looked for.
        return std::ranges::count(_touching, std::pair(&a, &b)) + std::ranges::count(_touching, std::pair(&b, &a)) > 0;
    });
    // `Add` passes over pairs that are already known, including one that is listed twice here.
    for (const auto& [a, b] : _touching) _contacts.Add(*a, *b);
}

}  // namespace nursery
