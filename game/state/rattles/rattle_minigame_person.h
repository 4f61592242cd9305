#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/state/products/sprite_skin.h"

namespace nursery {

inline constexpr char kRattleSheet[] = "sheets/rattles";

/// A baby that can hold a rattle. Its clips show and hide it with the events "BeanbagTurnOn" and "BeanbagTurnOff".
class RattleMinigamePerson final : public Component {
public:
    // Set by the scene.
    /// Where the child taps to have it shaken.
    Ref<Transform> _rattlePosition;
    Ref<SpriteRenderer> _rattleRenderer;
    std::vector<MinigameInstrumentSkin> _rattleSkins;

    Transform& RattlePosition() const { return *_rattlePosition; }
    const std::vector<MinigameInstrumentSkin>& RattleSkins() const { return _rattleSkins; }

    /// An index outside the list changes nothing.
    void SetRattleSkin(int index);

private:
    void Start() override;

    void ClipEventReached(const TrackEntry&, const std::string& name);
};

/// Puts the first of the five rattles in the baby's paw, hidden until a clip shows it.
RattleMinigamePerson& AddRattle(Skeleton& baby);

}  // namespace nursery
