#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace nursery::bedroom {

/// Rocks the cradle that it sits on, creaking at each turn, for a while after it is set going; then it settles
/// upright. Both bedrooms rock it so.
class CradleSwing final : public Component {
public:
    /// Seconds after a push in which another swing may begin. It must outlast the indicator's fill.
    float timeSwipe = 6.3f;
    /// Seconds of half a swing.
    float times = 1;

    /// When it stands upright again.
    Event<> OnCameToRest;

    bool IsMoving() const { return isMove; }
    /// Sets it going; a push while it swings is not felt.
    void Push();

private:
    void Update() override;
    Routine Move();

    float curentTime = 0;
    bool isMove = false;
};

}  // namespace nursery::bedroom
