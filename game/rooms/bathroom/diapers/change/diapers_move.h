#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/contact_listeners.h"
#include "game/state/clouds/wish_cloud.h"

namespace nursery {

/// Flies the old diaper into the bin, and then advances the controller. It is on the diaper's bottom rig.
class DiapersMove final : public Component, public IPointerDownHandler, public ITriggerListener {
public:
    // Set by the scene.
    Ref<WishCloud> _wishCloud;
    /// Inside the bin.
    Ref<Transform> _trash;

    /// The rig now stands for the clean diaper, which never flies.
    bool isNew = false;

    /// Arms it for the flight.
    void CanMove();
    /// Only once, and only when armed.
    void MoveToTrash();

    bool IsTakingTouches() const override { return isWork; }
    void OnPointerDown(const PointerEvent&) override { MoveToTrash(); }
    /// A trigger named "Left", if a scene has one, sweeps it into the bin by way of the two points.
    void OnTriggerEnter(Collider2D& other) override;

private:
    void Start() override;
    Routine Fly();

    bool isWork = false;
    /// It is dropping into the bin, or lies there.
    bool isMusor = false;
    Ref<SceneObject> gameObj, Point1;
};

}  // namespace nursery
