#pragma once

#include "engine/input/handlers.h"
#include "game/rooms/bedroom/lamp/lamp_look.h"

namespace nursery::bedroom {

/// The lamp's cord in the older bedroom. Pulled at night, the light comes on and wakes the baby; pulled by day, it
/// goes out and the baby falls asleep, which ends a visit from the hub.
class lightSwitch final : public Component, public IPointerDownHandler {
public:
    // Set by the scene.
    /// The darkness over the room, and the floor lamp, which carries the look.
    Ref<SceneObject> objecctLight;
    Ref<SceneObject> objTorsher;

    bool lightOn = true;
    /// Whether a step lets the child pull it.
    bool CanClick = false;

    /// Sets the light at once.
    void OnLight(bool on);
    void Light();

    bool IsTakingTouches() const override { return CanClick; }
    void OnPointerDown(const PointerEvent&) override { Light(); }

private:
    void Wake() override { look = objTorsher->Get<LampLook>(); }
    Routine Pull();
    void GoOut();
    void ComeOn();

    Ref<LampLook> look;
};

}  // namespace nursery::bedroom
