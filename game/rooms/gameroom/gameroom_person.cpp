#include "game/rooms/gameroom/gameroom_person.h"

namespace nursery::gameroom {

Routine GameRoomPerson::IdleSequnceCoroutine(float delay) {
    co_await Seconds(delay);
    // Each setting replaces the one before, so any count above 0 gives one pass.
    for (int i = 0; i < _firsIdleLoopCount; ++i) AddAnim(_firstIdleSequnce, true);
    for (int i = 0; i < _secondIdleLoopCount; ++i) AddAnim(_secondIdleSequnce, false);
    if (!_longWaitingReaction.empty()) AddAnim(_longWaitingReaction, false, true);
}

void GameRoomPerson::State_Event(const TrackEntry&, const std::string& name) {
    if (name.find("sound") == std::string::npos) return;
    // The whine would nag if it sounded every time the baby wants.
    if (name == "whine_sound" && !(isWhine_soundOne = !isWhine_soundOne)) return;
    PlayEventSound(name);
}

}  // namespace nursery::gameroom
