#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/physics/contact_listeners.h"
#include "game/rooms/kitchen/clean_face/dirt.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::kitchen {

/// The child wipes the baby's mouth with the napkin, which is this object, and the napkin flies into the bin. A drink
/// begins it, and it reports finished for that drink.
class CleanFaceMinigame final : public BaseMiniGame,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IDragHandler,
                                public ITriggerListener {
public:
    // Set by the scene.
    /// The front of the bin.
    Ref<SpriteRenderer> _trashBox;
    /// Its children are the way into the bin.
    Ref<SceneObject> PoinsMove;
    /// Seconds from the voice until the napkin can be taken.
    float _missionDelay = 1;
    float speed = 900;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;

    void OnPointerDown(const PointerEvent&) override { startPosition = transform().Position(); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    bool IsTakingTouches() const override { return EnabledState; }

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerStay(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    void OfferNapkin();
    void EndGame();

    Ref<Dirt> _dirt;
    Ref<Collider2D> _collider;
    /// Where the napkin belongs, and where the present drag began.
    Vec3 StartPoz{0};
    Vec3 startPosition{0};
    std::optional<PointerEvent> _lastEventData;
    bool _isFirstTouched = false;
};

}  // namespace nursery::kitchen
