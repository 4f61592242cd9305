#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"

namespace nursery::bedroom {

/// The area over the night blanket. A touch that begins on it and ends anywhere, a tap too, takes the blanket off.
class SwipeColider final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> OnSwipe;

    void Show(bool show) const { Get<Collider2D>().SetEnabled(show); }

    void OnPointerDown(const PointerEvent& event) override { firstPressPos = event.position; }
    void OnPointerUp(const PointerEvent& event) override {
        secondPressPos = event.position;
        OnSwipe.Raise();
    }

private:
    Vec2 firstPressPos{0};
    Vec2 secondPressPos{0};
};

}  // namespace nursery::bedroom
