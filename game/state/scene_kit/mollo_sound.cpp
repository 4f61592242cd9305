/*
 * Subscribes to the rig's clip events a moment after activation and plays those that name a sound.
 */
#include "game/state/scene_kit/mollo_sound.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery {
namespace {

constexpr float kListenDelay = 0.1f;

}  // namespace

void MolloSound::OnEnable() {
    Invoke(&MolloSound::Listen, kListenDelay);
}

void MolloSound::OnDisable() {
    // Switched off within the delay, it must not subscribe afterwards; switched off later, it
    // unsubscribes, so the next activation does not double the handler.
    CancelInvoke(&MolloSound::Listen);
    if (animMollo) animMollo->OnClipEvent -= Bind(this, &MolloSound::PlayEvent);
}

void MolloSound::Listen() {
    animMollo->OnClipEvent += Bind(this, &MolloSound::PlayEvent);
}

bool PlaySoundEvent(const std::string& name) {
    const bool isSound = name.find("sound") != std::string::npos;
    if (isSound) AudioController::PlaySound(name);
    return isSound;
}

}  // namespace nursery
