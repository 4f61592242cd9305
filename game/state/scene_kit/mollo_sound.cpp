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
    CancelInvoke(&MolloSound::Listen);
    if (animMollo) animMollo->OnClipEvent -= Bind(this, &MolloSound::PlayEvent);
}

void MolloSound::Listen() {
    animMollo->OnClipEvent += Bind(this, &MolloSound::PlayEvent);
}

void PlaySoundEvent(const std::string& name) {
    if (name.find("sound") != std::string::npos) AudioController::PlaySound(name);
}

}  // namespace nursery
