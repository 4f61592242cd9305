#pragma once

#include "engine/input/handlers.h"
#include "game/rooms/bathroom/diapers/drying/droplet.h"

namespace nursery {

/// The towel that the child drags over the wet baby. When the last droplet is dry it advances the controller.
class Towel final : public Component, public IPointerDownHandler, public IPointerUpHandler, public ITriggerListener {
public:
    // Set by the scene.
    /// Those that are still wet.
    std::vector<Ref<Droplet>> Droplets;
    /// Shows whenever the screen has not been touched for `fingerTimerPlay` seconds, if `switchOnOffFinger`.
    Ref<SceneObject> finger;
    /// Kept on a droplet that is still wet, for the finger to lead to.
    Ref<SceneObject> wetSpot;
    float fingerTimerPlay = 2;
    bool switchOnOffFinger = true;
    float speed = 30;

    /// Wets the baby.
    void ShowDroplet();
    /// For a droplet that has dried.
    void RemoveElementFoam(const Droplet& droplet);

    void OnPointerDown(const PointerEvent&) override { move = true; }
    void OnPointerUp(const PointerEvent&) override { PutBack(); }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PutBack();
    void UpdateFinger();
    void MarkWetSpot() const;

    Vec3 startPos{0};
    float timer = 0;
    bool move = false;
};

}  // namespace nursery
