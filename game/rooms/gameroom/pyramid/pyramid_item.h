#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace nursery::gameroom {

class Pyramid;

/// One ring of the pyramid. Scattered, it lies where it landed; the child drags it to the pole, where it stays only in
/// its turn.
class PyramidItem final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Set by the scene.
    /// The faint ring on the pole where this one belongs.
    Ref<SpriteRenderer> _transparentHeler;
    /// Its place on the pole.
    Ref<Transform> _startPosition;
    /// Its turn, from 0 for the biggest.
    int number = 0;
    float Speed = 150;

    bool IsDragable = false;

    SpriteRenderer& TransparentHeler() const { return *_transparentHeler; }

    void Initalize(Pyramid& pyramid);
    void EnablePhysics(bool isOn);
    /// Back on the pole, as at the start.
    void ResetLocalPosition();
    /// Remembers where it came to rest after the blast.
    void SetStartPoz();
    /// The ring whose turn it is lies over the others, so that it can always be picked up.
    void SetTurn(bool isTurn);

    bool IsTakingTouches() const override { return IsDragable; }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    void OnEnable() override { IsDragable = false; }

    void Landed();
    void Returned();

    Vec3 startPos{0};
    float startRot = 0;
    bool move = false;
    Ref<Pyramid> _pyramid;
    Vec3 StartPozAfterBomba{0};
    float StartRotAfterBomba = 0;
    Ref<Rigidbody2D> _rb;
    Ref<Collider2D> _collider;
};

}  // namespace nursery::gameroom
