#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace nursery::hub {

class Toy;

/// A trigger that a toy flies into when it is let go over it.
class ToyBox final : public Component, public ITriggerListener {
public:
    // Set by the scene.
    Ref<Transform> _target;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void MoveToBox(Toy& toy);
};

/// A trigger over a stretch of floor where no toy may lie.
class ToyBorder final : public Component {
public:
    // Set by the scene.
    /// Where the toy goes instead.
    std::vector<Ref<SceneObject>> _closePoints;
};

/// A toy that comes to rest on the floor or in its box. A `Drag` on the same object carries it.
class Toy final : public Component, public IPointerDownHandler, public IPointerUpHandler, public ITriggerListener {
public:
    // Set by the scene.
    /// Its parent on the floor.
    Ref<SceneObject> _root;
    int _idleOrder = 50;
    int _dragOrder = 75;

    bool isInteractive = true;

    Event<Toy&> OnTouchDown;
    Event<Toy&> OnTouchUP;
    /// These follow its contact with the box, also while it is carried.
    Event<> OnPutToBox;
    Event<> OnGetFromBox;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    bool IsTakingTouches() const override { return isInteractive; }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    Routine PlaceOnFloor();
    void LeaveBorder();

    Ref<ToyBox> _toyBox;
    Ref<ToyBorder> _toyBorder;
    RoutineHandle _placeCoroutine;
};

}  // namespace nursery::hub
