/*
 * Plays a list of clips one after another on the source of a single stream, with pauses around
 * them. `Run` repeats `PlayPass`, which waits for `PlayClip` on each clip, and completes the
 * stream after the last pass.
 */
#include "framework/services/audio/streams/audio_sequence_stream.h"

#include "framework/core/utils/collections.h"
#include "framework/core/utils/text.h"
#include "framework/services/audio/audio_handler.h"
#include "framework/services/audio/streams/audio_stream.h"

namespace nursery {

AudioSequenceStream::AudioSequenceStream(const AudioHandler& handler)
    : repeats(handler.repeats),
      length(handler.CalculateFullLength()),
      _clips(handler.audio_clips),
      _intervals(handler.intervals) {}

// Both pointers are taken by value, so the routine itself keeps the sequence and the stream alive
// while it is suspended. The inner routines hold only references and depend on that.
Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> sequence, std::shared_ptr<AudioStream> stream) {
    while (true) {
        co_await sequence->PlayPass(*stream);
        // With `repeats` at 3, the passes end at 3, 2 and 1, which makes three. A negative count
        // is never lowered and goes on until the source is gone.
        if (sequence->repeats == 0 || sequence->repeats == 1 || !stream->Source()) break;
        if (sequence->repeats > 0) --sequence->repeats;
        // A pass without clips and pauses never waits, so endless repeats would otherwise hang the
        // frame.
        co_await NextFrame();
    }
    stream->CompleteStream();
}

Routine AudioSequenceStream::PlayPass(AudioStream& stream) const {
    // Goes one past the last clip for the closing pause: two clips with three intervals give
    // pause, clip, pause, clip, pause.
    for (size_t index = 0; index <= _clips.size(); ++index) {
        if (index < _intervals.size()) {
            co_await (stream.IgnoresListenerPause() ? RealSeconds(_intervals[index]) : Seconds(_intervals[index]));
        }
        if (index < _clips.size()) co_await PlayClip(stream, _clips[index]);
    }
}

Routine AudioSequenceStream::PlayClip(AudioStream& stream, AudioClipPtr clip) {
    const Ref<AudioSource> source = stream.Source();
    // A missing clip costs one frame, and the pass goes on with the next.
    if (!clip || !source) {
        co_await NextFrame();
        co_return;
    }
    source->SetClip(clip);
    source->Play();
    source->SetPaused(stream.IsPaused());  // It may have been paused between two clips.
    co_await stream.WaitForEndAudio();
}

bool AudioSequenceStream::Holds(std::string_view clip_name) const {
    return std::ranges::any_of(
        _clips, [clip_name](const AudioClipPtr& clip) { return clip && EqualsIgnoringCase(clip->Name(), clip_name); });
}

std::string AudioSequenceStream::Describe() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const AudioClipPtr& clip : _clips) names.push_back(clip ? clip->Name() : "");
    return Utils::ConvertToString(names);
}

}  // namespace nursery
