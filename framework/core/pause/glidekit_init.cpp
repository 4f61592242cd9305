/*
 * Pauses the playing tweens and remembers them, so that resuming restarts those and not the ones
 * that were already still.
 */
#include "framework/core/pause/glidekit_init.h"

#include "engine/core/immortal.h"
#include "engine/tween/tween.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/startup/awake_static.h"

namespace nursery {

namespace {

struct PausedTweens : std::vector<Tween> {};

}  // namespace

void GlidekitInit::InitDefault() {
    AwakeStatic::Done();
    PauseManager::OnPause() += &OnPause;
}

void GlidekitInit::OnPause(bool paused) {
    std::vector<Tween>& pausedTweens = Immortal<PausedTweens>();
    if (!paused) {
        // The list is emptied before playing, so a second resume starts nothing.
        for (const Tween& tween : std::exchange(pausedTweens, {})) tween.Play();
    } else if (auto playing = Tween::PauseAll(); !playing.empty()) {
        pausedTweens = std::move(playing);
    }
}

}  // namespace nursery
