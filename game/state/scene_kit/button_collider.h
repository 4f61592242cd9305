#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace nursery {

/// Makes a button of an object with a collider. Each event carries the object's name.
class ButtonCollider final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Raised by the press, not the release, and before `onMouseDown`.
    Event<const std::string&> onClick;
    Event<const std::string&> onMouseDown;
    Event<const std::string&> onMouseUp;

    void OnPointerDown(const PointerEvent&) override {
        onClick.Raise(object().name());
        onMouseDown.Raise(object().name());
    }

    void OnPointerUp(const PointerEvent&) override { onMouseUp.Raise(object().name()); }
};

}  // namespace nursery
