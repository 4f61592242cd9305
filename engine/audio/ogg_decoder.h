#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace nursery {

/// Reads 16-bit samples out of Ogg Vorbis bytes, which must outlive it.
class OggDecoder {
public:
    explicit OggDecoder(std::string_view bytes);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    /// Whether the bytes are one mono or stereo sound. Nothing else may be called unless they are.
    bool IsValid() const;

    int Channels() const;
    int SampleRate() const;
    double Length() const;

    void Seek(double seconds);

    /// Fills `samples` (channels interleaved) and returns how many it wrote: fewer only at the end of the sound.
    size_t Read(std::span<int16_t> samples);

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* self);
    static int SeekBytes(void* self, int64_t offset, int origin);
    static long TellBytes(void* self);

    std::string_view _bytes;
    size_t _cursor = 0;
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace nursery
