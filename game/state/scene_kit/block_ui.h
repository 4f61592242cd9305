#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

/// Marks a piece of interface that should keep touches from the room behind it.
class BlockUI final : public Component, public IPointerHoverHandler {
public:
    /// False while a finger is over such a piece.
    static inline bool IsClick = true;

    void OnPointerEnter(const PointerEvent&) override { IsClick = false; }
    void OnPointerExit(const PointerEvent&) override { IsClick = true; }
};

}  // namespace nursery
