#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

/// Answers every click on its object with the click sound and a short vibration, also while the game is paused.
class ButtonClickSound final : public Component, public IPointerClickHandler {
public:
    static void Play();

    void OnPointerClick(const PointerEvent&) override { Play(); }
    /// A sound alone does not make its object worth pressing.
    bool IsTakingTouches() const override { return false; }
};

}  // namespace nursery
