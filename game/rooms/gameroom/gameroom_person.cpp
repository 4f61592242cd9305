#include "game/rooms/gameroom/gameroom_person.h"

#include "game/state/scene_kit/mollo_sound.h"

namespace nursery::gameroom {

Routine GameRoomPerson::IdleSequnceCoroutine(float delay) {
    co_await Seconds(delay);
    // Each setting replaces the one before, so any count above 0 gives one pass.
    for (int i = 0; i < _firsIdleLoopCount; ++i) AddAnim(_firstIdleSequnce, true);
    for (int i = 0; i < _secondIdleLoopCount; ++i) AddAnim(_secondIdleSequnce, false);
    if (!_longWaitingReaction.empty()) AddAnim(_longWaitingReaction, false, true);
}

void PlayGameRoomSound(const std::string& name, bool& isWhineSoundOne) {
    if (name.find("sound") == std::string::npos) return;
    if (name == "whine_sound") {
        // The whine would nag if it sounded every time the baby wants: it sounds every other time.
        isWhineSoundOne = !isWhineSoundOne;
        if (!isWhineSoundOne) return;
    }
    PlaySoundEvent(name);
}

void GameRoomPerson::State_Event(const TrackEntry&, const std::string& name) {
    PlayGameRoomSound(name, isWhine_soundOne);
}

}  // namespace nursery::gameroom
