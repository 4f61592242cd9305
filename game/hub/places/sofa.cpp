/*
 * Plays a sound and loops the zone's clip without marking the sofa busy.
 */
#include "game/hub/places/sofa.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery::hub {

void Sofa::StartAction(Character& character) {
    AudioController::PlaySound("tfu2_sound");
    character.Loop(_animationInZone);
}

}  // namespace nursery::hub
