#pragma once

#include <string>
#include <vector>

#include "game/state/minigames/base_mini_game_person.h"

namespace nursery::gameroom {

/// The game room's rule for the baby's sound events: each plays, but "whine_sound" only every second time, which
/// `isWhineSoundOne` counts.
void PlayGameRoomSound(const std::string& name, bool& isWhineSoundOne);

/// The baby on the game room's rug. Between toys it fidgets, then wants, and at last pleads.
class GameRoomPerson final : public BaseMiniGamePerson {
public:
    // Set by the scene.
    int _firsIdleLoopCount = 1;
    std::vector<std::string> _firstIdleSequnce;
    int _secondIdleLoopCount = 0;
    std::vector<std::string> _secondIdleSequnce;
    /// Loops once the child has left the baby waiting through both sequences.
    std::string _longWaitingReaction;

private:
    Routine IdleSequnceCoroutine(float delay) override;
    void State_Event(const TrackEntry& entry, const std::string& name) override;
};

// Where each toy stands beside the baby. Its minigame moves there when it is given the baby.

class GiftsBoxRecieverPerson final : public Component {
public:
    Ref<Transform> _giftBoxPosition;
    Transform& GiftBoxPosition() const { return *_giftBoxPosition; }
};

class MusicBoxListenerPerson final : public Component {
public:
    Ref<Transform> _musicBoxPosition;
    Transform& MusicBoxPosition() const { return *_musicBoxPosition; }
};

class PyramidMinigamePerson final : public Component {
public:
    Ref<Transform> _pyramidPosition;
    Transform& PyramidPosition() const { return *_pyramidPosition; }
};

}  // namespace nursery::gameroom
