#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/hub/touch/drag.h"

namespace nursery::hub {

/// A sparkle on clean laundry, which pulses and spins while its object is active.
class Shine final : public Component {
public:
    bool _isShine = true;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Tween _scale;
};

/// A piece of laundry. Let go anywhere but at the machine, it goes home: to the basket, or once washed to the line.
/// A `Drag` on the same object, not interactive, tells the camera that it is carried.
class Clothes final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler,
                      public ITriggerListener {
public:
    // Set by the scene.
    /// How far the piece hangs up and to the left of the finger, in world units.
    float _offsetOnDrag = Drag::kDefaultOffsetOnDrag;
    std::vector<Ref<SceneObject>> _dirtySpots;
    std::vector<Ref<Shine>> _shines;
    Ref<SceneObject> _rootCleanCloth;
    int _dragSortingOrder = 20;

    /// When the child lets it go.
    Event<Clothes&> OnCompleteMove;

    void SetParentPos() { PutOn(*_parent); }
    void PutOn(SceneObject& parent);
    void RemoveDirtySpots();
    void EnableShine(bool flag);
    void SetInteractive(bool flag);

    void OnPointerDown(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    bool IsTakingTouches() const override { return _isInteractive; }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void Start() override;

    int _startSortingOrder = 0;
    Ref<SceneObject> _parent;
    bool _isTochWash = false;
    bool _isInteractive = true;
    bool _isDurty = true;
};

}  // namespace nursery::hub
