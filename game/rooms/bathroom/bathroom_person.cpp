/*
 * Ties the tub baby's animation to its habits: clip events and clip starts make sounds, and after
 * a delay a newly drawn list of idle clips is queued.
 */
#include "game/rooms/bathroom/bathroom_person.h"

#include "game/rooms/bathroom/bath_baby_habits.h"

namespace nursery::bathroom {

void BathroomPerson::State_Event(const TrackEntry&, const std::string& name) {
    PlayEventSound(name);
}

void BathroomPerson::State_Start(const TrackEntry& entry) {
    PlayClipStartSounds(*this, entry.name);
}

Routine BathroomPerson::IdleSequnceCoroutine(float delay) {
    co_await Seconds(delay);
    AnimMollo().QueueClips(DrawIdleClips(), /*loopLast=*/false);
}

}  // namespace nursery::bathroom
