#pragma once

#include <map>
#include <memory>

#include "engine/physics/step/contact_list.h"
#include "engine/physics/step/dynamic_body.h"
#include "engine/physics/step/roster.h"
#include "engine/physics/step/solid.h"

namespace nursery {

/// Runs Box2D on a mirror of the scene. The mirror is empty, and costs nothing, while no body is moved by forces.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Step(const Roster& roster, float seconds);
    void TellListeners() { _contacts.TellListeners(); }

private:
    void MirrorBodies(const Roster& roster);
    void MirrorSolids(const Roster& roster);
    void FindContacts();

    std::unique_ptr<b2World> _world;
    std::map<std::uint64_t, DynamicBody> _bodies;  // By live id, as are the solids.
    std::map<std::uint64_t, Solid> _solids;
    std::vector<std::pair<Collider2D*, Collider2D*>> _touching;
    ContactList _contacts;
};

}  // namespace nursery
