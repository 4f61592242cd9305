#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nursery {

class AudioClip;

/// Clips are shared: one that is playing outlives the table or bundle it came from.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono or stereo Ogg Vorbis sound. It stays compressed, and is decoded only while it is heard.
class AudioClip {
public:
    /// The resource at `path` (no extension), named after its last part; null if there is none. The file is read at
    /// first use. A damaged one is then a logged error and plays as a short silence.
    static AudioClipPtr Load(std::string_view path);

    /// Every sound in a resource folder and below it, in order of path.
    static std::vector<AudioClipPtr> LoadAll(std::string_view folder);

    /// Null unless `bytes` are such a sound.
    static AudioClipPtr FromBytes(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }

    /// In seconds, always above 0, and known without decoding.
    float Length() const;

    /// The compressed sound; empty if it is damaged.
    std::string_view Bytes() const;

private:
    AudioClip(std::string name, std::filesystem::path file) : _name(std::move(name)), _file(std::move(file)) {}

    bool Adopt(std::string bytes) const;
    void ReadIfNeeded() const;

    std::string _name;
    std::filesystem::path _file;
    mutable std::string _bytes;
    mutable float _length = 0.0f;
};

}  // namespace nursery
