/*
 * Kills hint tweens by walking ids 0 to 52; passing -1 spares none.
 */
#include "game/state/record/tutorial_record.h"

#include "engine/tween/tween.h"

namespace nursery {

void TutorialRecord::KillTutTweensWithoutId(int id) {
    for (int other = 0; other <= kLastHintId; ++other) {
        if (other != id) Tween::KillId(other);
    }
}

}  // namespace nursery
