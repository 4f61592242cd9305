#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/scene_object.h"

namespace nursery::kitchen {

/// The sink's tap in the older kitchen: a press turns the water on, the next one off again.
class WatherDown final : public Component, public IPointerDownHandler {
public:
    /// The stream of water.
    Ref<SceneObject> Wother;
    bool IsClick = false;

    void OnPointerDown(const PointerEvent&) override {
        IsClick = !IsClick;
        Wother->SetActive(IsClick);
    }
};

}  // namespace nursery::kitchen
