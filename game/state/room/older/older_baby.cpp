/*
 * Plays clips on the baby's skeleton and, while enabled, passes the names of their events on as
 * sounds.
 */
#include "game/state/room/older/older_baby.h"

#include "game/state/scene_kit/mollo_sound.h"

namespace nursery {

void OlderBaby::AddAnim(const std::vector<std::string>& clips) {
    animMollo->SetClips(clips, /*loopLast=*/clips.size() > 1);
}

void OlderBaby::OnDisable() {
    // Without a skeleton there is nothing to unsubscribe from.
    if (animMollo) animMollo->OnClipEvent -= Bind(this, &OlderBaby::State_Event);
}

void OlderBaby::State_Event(const TrackEntry&, const std::string& name) {
    PlaySoundEvent(name);
}

}  // namespace nursery
