#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/immortal.h"

namespace nursery {

class Collider2D;
class Rigidbody2D;

/// The colliders and bodies that are active and enabled. Each gets a rising id as it enters, so both lists are in
/// order of id. Nothing in a step goes by address, and a scene therefore replays to the same result.
class Roster {
public:
    static Roster& Current() { return Immortal<Roster>(); }

    std::uint64_t Enter(Collider2D& collider) { return Append(_colliders, collider); }
    std::uint64_t Enter(Rigidbody2D& body) { return Append(_bodies, body); }
    void Leave(Collider2D& collider) { std::erase(_colliders, &collider); }
    void Leave(Rigidbody2D& body) { std::erase(_bodies, &body); }

    const std::vector<Collider2D*>& Colliders() const { return _colliders; }
    const std::vector<Rigidbody2D*>& Bodies() const { return _bodies; }

private:
    template <class T>
    std::uint64_t Append(std::vector<T*>& list, T& member) {
        list.push_back(&member);
        return ++_lastId;
    }

    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    std::uint64_t _lastId = 0;
};

}  // namespace nursery
