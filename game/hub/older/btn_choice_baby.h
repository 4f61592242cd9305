#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "game/state/record/babyes.h"

namespace nursery::hub {

/// A baby's button in the older hub. Its collider takes touches only while the baby has a task.
class BtnChoiceBaby final : public Component, public IPointerDownHandler {
public:
    explicit BtnChoiceBaby(Babyes baby = Babyes::Tiba) : babyes(baby) {}

    Babyes babyes;

    void OnPointerDown(const PointerEvent& event) override;
    /// Starts the room of the baby's task.
    static void SwitchBabiesAndGoToScene(Babyes baby);
};

}  // namespace nursery::hub
