#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/rooms/bathroom/bath_minigame.h"
#include "game/rooms/bathroom/washing/dragged_tool.h"

namespace nursery::bathroom {

/// Rinses whatever its water touches. The body wash and the head wash each begin it and end it, and its end is the end
/// of their step.
class Shower final : public BathMinigame, public DraggedTool, public ITriggerListener {
public:
    /// Enough to stay under the finger.
    static constexpr float kSpeed = 900;

    Shower() : DraggedTool(kSpeed) {}

    // Set by the scene.
    Ref<SceneObject> _tutorialShower;
    Ref<SceneObject> Water;

    Routine StartMinigame() override;
    void EndGame();

    bool IsTakingTouches() const override { return !_isWashingEnd; }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void Wake() override { StartPoz = transform().Position(); }
    void FixedUpdate() override;
    float Prompt() override;
    void Show() override;
    void OnTaken() override;
    void OnLetGo() override { OfferHint(); }
    void OfferHint();

    bool _isWashingEnd = true;
};

}  // namespace nursery::bathroom
