#pragma once

#include <vector>

#include "game/rooms/bathroom/toys/bathroom_animated_game.h"
#include "game/state/minigames/base_mini_game_person.h"

namespace nursery::bathroom {

/// The baby in the tub: its toys, the sounds of its clips, and what it does while it waits.
class BathroomPerson final : public BaseMiniGamePerson {
public:
    // Set by the scene.
    std::vector<BathroomAnimatedGame> _availableGames;

private:
    void State_Event(const TrackEntry& entry, const std::string& name) override;
    void State_Start(const TrackEntry& entry) override;
    Routine IdleSequnceCoroutine(float delay) override;
};

}  // namespace nursery::bathroom
