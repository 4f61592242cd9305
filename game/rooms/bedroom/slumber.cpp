/*
 * Starts and ends the looping breath and the sleep particles; both functions use the same two
 * keys, so ending them needs no handle kept from the start.
 */
#include "game/rooms/bedroom/slumber.h"

#include "framework/services/audio/audio_controller.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::bedroom {
namespace {

constexpr char kBreathingSound[] = "SleepMollo";
constexpr char kLetters[] = "ZZZ";

}  // namespace

void StartSlumber(float volume) {
    ParticlesSystem::instance->StartParticle(ParticleName::ZZZ, kLetters);
    AudioController::PlaySound(kBreathingSound, StreamGroup::FX, volume, /*loop=*/true);
}

void EndSlumber() {
    AudioController::StopSound(kBreathingSound);
    ParticlesSystem::instance->OffParticle(kLetters);
}

}  // namespace nursery::bedroom
