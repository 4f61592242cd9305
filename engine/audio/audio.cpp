/*
 * Owns the one open mixer and leads the started sources through a frame: `Advance` moves them on
 * and ends those that are over, then `Mix` passes the settings of the rest to their voices.
 * Without a mixer the sources still advance, and only the audible part is skipped.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace nursery {
namespace {

std::unique_ptr<Mixer>& OpenMixer() {
    return Immortal<std::unique_ptr<Mixer>>();
}

}  // namespace

void Audio::SetOutput(AudioOutput output) {
    // Voices live inside the mixer, so sources must let go of them before it is destroyed. The
    // next `Mix` starts them again at their positions.
    for (AudioSource* source : AudioSource::Started()) source->CutVoice();
    // Closing a device clears the current context. Were the new mixer opened first, destroying the
    // old one would take the new one's context away.
    OpenMixer().reset();
    OpenMixer() = Mixer::Open(output);
    if (!OpenMixer() && output != AudioOutput::Silent) Log::Warning("No sound device was found; playing in silence");
}

void Audio::SetSuspended(bool suspended) {
    if (OpenMixer()) OpenMixer()->SetSuspended(suspended);
}

void Audio::Advance(float unscaledSeconds) {
    if (OpenMixer()) OpenMixer()->Render(unscaledSeconds);
    const auto& started = AudioSource::Started();
    // Backwards, because a finished source leaves the list.
    for (size_t i = started.size(); i-- > 0;) {
        if (started[i]->Advance(unscaledSeconds)) started[i]->Finish();
    }
}

void Audio::Mix() {
    if (!OpenMixer()) return;
    for (AudioSource* source : AudioSource::Started()) source->Mix(*OpenMixer());
}

std::vector<std::string> Audio::PlayingNames() {
    std::vector<std::string> names;
    for (const AudioSource* source : AudioSource::Started()) {
        if (source->IsPlaying()) names.push_back(source->Clip()->Name());
    }
    return names;
}

std::vector<float> Audio::TakeSamples() {
    return OpenMixer() ? OpenMixer()->TakeSamples() : std::vector<float>();
}

}  // namespace nursery
