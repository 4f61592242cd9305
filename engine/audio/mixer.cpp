/*
 * Opens an OpenAL device, either the sound card or a loopback device that renders into memory, and
 * lends its voices to the sources. Voices are made on demand up to the limit and reused once free.
 * On loopback, time passes only through `Render`, whose output piles up until `TakeSamples`
 * collects it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

namespace nursery {
namespace {

// clang-format off
constexpr ALCint kSpeakerAttributes[] = {
    ALC_HRTF_SOFT, ALC_FALSE,  // The sounds have no place in space; headphones should get them as they were made.
    0};
// Mono floats make one rendered frame exactly one element of `_samples`, as `Render` assumes. The
// limiter is off so that it cannot alter the levels.
constexpr ALCint kLoopbackAttributes[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, Audio::kLoopbackRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    0};
// clang-format on

}  // namespace

struct Mixer::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;

    // The context has to be released before it is destroyed, and destroyed before its device is
    // closed. Either may be null, as `Open` can give up halfway and leave the tidying to this.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    const bool isLoopback = output == AudioOutput::Loopback;
    auto device = std::make_unique<Device>();
    device->handle = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device->handle) return nullptr;
    device->context = alcCreateContext(device->handle, isLoopback ? kLoopbackAttributes : kSpeakerAttributes);
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), isLoopback));
}

Mixer::Mixer(std::unique_ptr<Device> device, bool isLoopback) : _device(std::move(device)), _isLoopback(isLoopback) {}

// Members are destroyed in reverse order, so the voices delete their sources and buffers while
// `_device` still keeps the context current.
Mixer::~Mixer() = default;

Voice* Mixer::FindFreeVoice() {
    for (Voice& voice : _voices) {
        if (voice.IsFree()) return &voice;
    }
    // Sources hold on to these pointers, and a deque does not move its elements when it grows at
    // the end.
    return _voices.size() < kMaxVoices ? &_voices.emplace_back() : nullptr;
}

void Mixer::SetSuspended(bool suspended) {
    if (_isLoopback) return;
    if (suspended) {
        alcDevicePauseSOFT(_device->handle);
    } else {
        alcDeviceResumeSOFT(_device->handle);
    }
}

void Mixer::Render(double seconds) {
    if (!_isLoopback) return;
    // The fraction is carried over so that no time is lost: at 144 frames a second each frame owes
    // 306.25 samples, so 306 are rendered and about every fourth frame gets 307.
    _samplesOwed += seconds * Audio::kLoopbackRate;
    const auto count = static_cast<ALCsizei>(_samplesOwed);
    // With nothing to add, `&_samples[start]` would point past the end.
    if (count == 0) return;
    _samplesOwed -= count;
    const size_t start = _samples.size();
    _samples.resize(start + static_cast<size_t>(count));
    alcRenderSamplesSOFT(_device->handle, &_samples[start], count);
}

std::vector<float> Mixer::TakeSamples() {
    return std::exchange(_samples, {});
}

}  // namespace nursery
