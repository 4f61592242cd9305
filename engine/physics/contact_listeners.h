#pragma once

#include "engine/physics/collider.h"

namespace nursery {

// Both kinds of listener are components on a collider's object or on its body's, and are called even while disabled.
// Both sides hear of a contact, after the fixed step. Moving apart, disabling and deactivating end it with an exit;
// destroying either side ends it in silence.

/// Hears of overlaps in which at least one collider is a trigger. Neither needs a body.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    /// Every later fixed step, also at rest.
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

struct Collision2D {
    Collider2D& own;
    Collider2D& other;
};

/// Hears of solid colliders touching, at least one of them on a dynamic body.
class ICollisionListener {
public:
    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit(const Collision2D& /*collision*/) {}

protected:
    ~ICollisionListener() = default;
};

}  // namespace nursery
