#pragma once

#include <array>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery::gameroom {

/// A pinwheel of the room: the first touch gives it a turn to one of a few slants, and then it is left alone.
class RotateFanElemens final : public Component, public IPointerDownHandler {
public:
    /// Degrees.
    std::array<float, 8> cut{-25, -20, -15, -30, 15, 20, 25, 30};

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override { return IsClick; }

private:
    bool IsClick = true;
};

}  // namespace nursery::gameroom
