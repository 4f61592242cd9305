#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace nursery::kitchen {

/// The spoon that the child drags. It fills on a collider tagged "Food", empties on one tagged "Mouth", and jumps back
/// when let go. Its object also has a sprite and a kinematic body.
class Spoon final : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IDragHandler,
                    public ITriggerListener {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _foodInSpoon;
    float speed = 350;

    Event<> OnFoodTouched;
    Event<> OnMouthTouched;

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
    void SetColor(Color color) { _foodInSpoon->color = color; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { _pointer = event.WorldPosition(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnTriggerEnter(Collider2D& other) override;

private:
    void Wake() override { _foodInSpoon->SetEnabled(false); }
    void OnDisable() override { isDrag = false; }
    void FixedUpdate() override;

    /// The box that the spoon is kept in: the view's width, less the spoon's own length on the left.
    void MeasureBounds();
    void TakeFood();
    void PutFood();

    bool _isFoodTaken = false;
    float _leftBound = 0;
    float _rightBound = 0;
    float _bottomBound = 0;
    float _topBound = 0;
    bool isDrag = false;
    Vec3 startPosition{0};
    Vec2 _pointer{0};
};

}  // namespace nursery::kitchen
