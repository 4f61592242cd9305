/*
 * Streams a clip through an OpenAL source: each `Update` takes back the spent buffers, fills them
 * from the decoder and queues them again. `Begin` only prepares, so nothing sounds before the
 * first `Update`. `_clip` marks the voice as taken, and `_decoder` is there only while more can be
 * fed. `Cut` ends the sound at once, whereas `RingOut` stops the feeding and lets the queue play
 * out.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

namespace nursery {
namespace {

// With six buffers, about half a second of stereo: enough to ride out a slow frame, yet quick to decode.
constexpr size_t kSamplesPerBuffer = 8192;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &_source);
    alGenBuffers(kBufferCount, _buffers.data());
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
}

void Voice::Begin(AudioClipPtr clip, double fromSeconds) {
    Cut();
    _clip = std::move(clip);
    // The decoder reads straight from the clip's bytes, so `_clip` must be held for as long as it
    // exists. If the bytes are no good, the voice stays taken but silent until its source gives it
    // up.
    if (!_decoder.emplace(_clip->Bytes()).IsValid()) {
        _decoder.reset();
    } else if (fromSeconds > 0.0) {
        _decoder->Seek(fromSeconds);
    }
}

void Voice::Update(const Settings& settings) {
    if (!_decoder) return;
    if (settings.held) {
        if (IsSounding()) alSourcePause(_source);
        // The queue is left as it is, so play resumes at the same spot once the hold ends.
        return;
    }
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    // Asked before refilling: a source that runs dry in between would replay its spent buffers.
    const bool wasSounding = IsSounding();
    Refill(settings.loop);
    // This covers the first start, the return from a pause and the recovery after the queue ran
    // dry in a slow frame.
    if (!wasSounding && _queued > 0) alSourcePlay(_source);
}

void Voice::Refill(bool loop) {
    for (int spent = Query(_source, AL_BUFFERS_PROCESSED); spent > 0; --spent, --_queued) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
    }
    while (_queued < kBufferCount && QueueNext(loop)) ++_queued;
}

bool Voice::QueueNext(bool loop) {
    std::array<int16_t, kSamplesPerBuffer> samples;
    size_t count = _decoder->Read(samples);
    // A looping clip fills the buffer to the brim, which leaves no gap between passes: one of 3000
    // samples goes in as 3000, 3000 and 2192.
    while (loop && count < samples.size()) {
        _decoder->Seek(0.0);
        _hasWrapped = true;
        const size_t more = _decoder->Read(std::span(samples).subspan(count));
        // Without this, a clip that yields nothing from its start would loop here forever.
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;

    // Buffers are spent in the order they were queued, so the next in the ring is free whenever
    // `_queued` is below the count. That holds after a `Cut` from any index, as all are free then.
    const ALuint buffer = _buffers[_nextBuffer];
    _nextBuffer = (_nextBuffer + 1) % kBufferCount;
    alBufferData(buffer, _decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(int16_t)), _decoder->SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

void Voice::Cut() {
    // OpenAL refuses to change the buffer of a playing source, so it is rewound first. Setting
    // buffer 0 then drops the whole queue.
    alSourceRewind(_source);
    alSourcei(_source, AL_BUFFER, 0);
    _queued = 0;
    _hasWrapped = false;
    _decoder.reset();
    _clip.reset();
}

void Voice::RingOut() {
    if (_hasWrapped) Cut();  // The queue of a former loop already holds the start of another pass.
    _decoder.reset();
    _clip.reset();
}

bool Voice::IsFree() const {
    // Both tests are needed: a held voice makes no sound but still has its clip, and one ringing
    // out has no clip but can still be heard.
    return !_clip && !IsSounding();
}

bool Voice::IsSounding() const {
    return Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
}

}  // namespace nursery
