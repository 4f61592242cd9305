/*
 * Finds Ogg sounds and keeps them compressed in memory once a decoder has accepted them. `Load`
 * only notes where the file is, and the first call for length or bytes reads it; `FromBytes`
 * checks at once. A length above 0 marks a clip as read.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace nursery {
namespace {

// Above 0, so that a damaged clip is not read again and a looping source can still divide by its
// length.
constexpr float kDamagedClipSeconds = 0.1f;

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view path) {
    const auto file = Resources::Locate(path);
    if (!file || file->extension() != ".ogg") return nullptr;
    return AudioClipPtr(new AudioClip(file->stem().string(), *file));
}

std::vector<AudioClipPtr> AudioClip::LoadAll(std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& path : Resources::List(folder)) {
        if (AudioClipPtr clip = Load(path)) clips.push_back(std::move(clip));
    }
    return clips;
}

AudioClipPtr AudioClip::FromBytes(std::string name, std::string bytes) {
    const AudioClipPtr clip(new AudioClip(std::move(name), {}));
    return clip->Adopt(std::move(bytes)) ? clip : nullptr;
}

float AudioClip::Length() const {
    ReadIfNeeded();
    return _length;
}

std::string_view AudioClip::Bytes() const {
    ReadIfNeeded();
    return _bytes;
}

bool AudioClip::Adopt(std::string bytes) const {
    // The decoder only views `bytes`, so its checks and the length come before the string is moved
    // away.
    const OggDecoder decoder(bytes);
    if (!decoder.IsValid()) return false;
    _length = static_cast<float>(decoder.Length());
    _bytes = std::move(bytes);
    return true;
}

void AudioClip::ReadIfNeeded() const {
    // A file that cannot be read counts as empty bytes, which the decoder rejects, so it ends like
    // a damaged one.
    if (_length > 0.0f || Adopt(ReadFile(_file).value_or(""))) return;
    _length = kDamagedClipSeconds;
    Log::Error("The sound {} is damaged", _file.string());
}

}  // namespace nursery
