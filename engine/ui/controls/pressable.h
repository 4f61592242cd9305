#pragma once

#include "engine/ui/controls/selectable.h"

namespace nursery {

/// A control that is clicked. It squashes under the finger and springs back, also while the game is paused. The squash
/// is only drawn: the transform, and so any tween of its scale and the area that takes touches, know nothing of it.
class Pressable : public Selectable, public IPointerDownHandler, public IPointerClickHandler {
public:
    /// The share of its height that it loses when pressed; 0 for a control that must not move, such as a backdrop.
    float squash = 0.12f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    Vec2 DrawnScale() const override;

protected:
    virtual void Clicked() = 0;
    void OnDisable() override;

private:
    void Update() override;

    float _depth = 0;  // 0 at rest, 1 fully pressed, below 0 on the rebound.
    float _speed = 0;
    float _secondsToHold = 0;
};

}  // namespace nursery
