/*
 * Starts the bedroom's music quietly and later restores the volume found at the start.
 */
#include "game/rooms/bedroom/bedtime_music.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery::bedroom {
namespace {

constexpr float kQuietMusic = 0.1f;

}  // namespace

void BedtimeMusic::Start() {
    AudioController::PlayMusic("Kid lounge 2");
    // Read before the volume is lowered; a second `Start` without a `Stop` would store 0.1 here.
    _volumeOutside = AudioController::GetGroupVolume(StreamGroup::MUSIC);
    AudioController::GetGroup(StreamGroup::MUSIC)->SetVolume(kQuietMusic);
}

void BedtimeMusic::Stop() const {
    AudioController::GetGroup(StreamGroup::MUSIC)->SetVolume(_volumeOutside);
}

}  // namespace nursery::bedroom
