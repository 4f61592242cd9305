#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/rooms/bedroom/lulling/cradle_swing.h"

namespace nursery::bedroom {

/// The cradle of the older bedroom by day. One push, a tap or a swipe, rocks it while the indicator fills; once it
/// rests with the indicator full, the view goes on.
class Cradle final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Set by the scene.
    Ref<CradleSwing> swing;
    Ref<Collider2D> collider;

    /// The first push is still to come, and has been taken.
    bool one = true;
    bool OneClick = false;

    /// Shown, it waits for the push with the indicator ready.
    void Show(bool show);
    /// The baby gets sleepy, and the cradle rocks back upright and goes.
    void Hide();

    bool IsTakingTouches() const override { return !OneClick; }
    void OnPointerDown(const PointerEvent& event) override { firstPressPos = event.position; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Wake() override;
    void Rock();
    void ComeToRest();

    Vec2 firstPressPos{0};
    Vec2 secondPressPos{0};
};

}  // namespace nursery::bedroom
