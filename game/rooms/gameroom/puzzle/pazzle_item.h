#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace nursery::gameroom {

/// One piece of a puzzle picture, named "1" to "4". Let go near its place, it snaps in; anywhere else it flies back.
class PazzleItem final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Set by the scene.
    Ref<Transform> _target;
    float Speed = 150;

    Event<PazzleItem&> OnPuzzleSetToRightPlace;
    Event<> OnPuzzleSetToWrongPlace;

    Ref<Transform> Target() const { return _target; }
    SpriteRenderer& Renderer() const { return *_spriteRenderer; }
    /// Goes back to its place in the tray, and takes up its renderer and collider and that place.
    void Prepare();

    bool IsTakingTouches() const override { return _collider && _collider->IsEnabled(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void Placed();
    void Returned();

    Vec3 _startPoz{0};
    /// Where the scene put it, beside the board that the toy carries about.
    std::optional<Vec3> _trayPlace;
    /// The way back after a drop away from its place.
    Tween _flight;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider2D> _collider;
};

}  // namespace nursery::gameroom
