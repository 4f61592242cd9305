#pragma once

#include "engine/tween/tween.h"

namespace nursery {

namespace Extensions {

/// Leaves a tween alone that has completed.
inline void KillIfPlaying(Tween tween, bool complete = false) {
    if (!tween.IsDone()) tween.Kill(complete);
}

}  // namespace Extensions

namespace TweenExtensions {

/// Also kills a tween that has completed but was kept.
inline void KillAndClear(Tween tween, bool complete = false) {
    tween.Kill(complete);
}

}  // namespace TweenExtensions

}  // namespace nursery
