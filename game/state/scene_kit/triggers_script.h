/*
 * Turns the engine's contact callbacks on this object into events, so that other objects can react
 * without being contact listeners themselves. What the engine passes in goes on unchanged.
 */
#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace nursery {

/// Passes its object's contacts on to listeners elsewhere.
class TriggersScript final : public Component, public ITriggerListener, public ICollisionListener {
public:
    Event<Collider2D&> OnTriggerEnter2;
    // Collisions are reported only when they begin, triggers also when they end.
    Event<const Collision2D&> OnCollisionEnter2;
    Event<Collider2D&> OnTriggerExit2;

    void OnTriggerEnter(Collider2D& other) override { OnTriggerEnter2.Raise(other); }
    void OnCollisionEnter(const Collision2D& collision) override { OnCollisionEnter2.Raise(collision); }
    void OnTriggerExit(Collider2D& other) override { OnTriggerExit2.Raise(other); }
};

}  // namespace nursery
