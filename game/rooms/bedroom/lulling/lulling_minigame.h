#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "game/rooms/bedroom/bed_room_person.h"
#include "game/rooms/bedroom/lulling/cradle_swing.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::bedroom {

/// One tap sets the cradle rocking, until the indicator has filled by a step. It sits on the cradle, which it turns.
class LullingMinigame final : public BaseMiniGame, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<CradleSwing> swing;
    Clips _afterHradleAnimations{"1_GoSleep", "1_IdleGoSleep", "1_Yawn",        "1_GoSleep", "1_IdleGoSleep",
                                 "1_Yawn",    "1_GoSleep",     "1_IdleGoSleep", "1_Yawn",    "1_GoSleep"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    /// Lets it take the tap, and prepares the indicator; or switches it off.
    void Activate(bool state);

    void OnPointerDown(const PointerEvent&) override;
    bool IsTakingTouches() const override { return !OneClick; }

private:
    void ComeToRest();
    void GrowSleepy() { _minigamePerson->AddAnim(_afterHradleAnimations, true); }

    Ref<Collider2D> _collider;
    bool OneClick = false;
    bool _isMinigameShown = false;
};

}  // namespace nursery::bedroom
