/*
 * Decodes Ogg Vorbis from memory by giving the vorbisfile library callbacks that treat a string
 * view as a file, with `_cursor` as the place in it. The constructor opens the stream, and
 * `IsValid` decides whether it can be used. After that, `Seek` and `Read` work in samples while
 * the library moves the cursor through the callbacks.
 */
#include "engine/audio/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace nursery {

OggDecoder::OggDecoder(std::string_view bytes) : _bytes(bytes), _file(std::make_unique<OggVorbis_File>()) {
    // The null is the close callback, as the bytes are not owned here. `this` is handed to the
    // library as its file, so the decoder must stay at one address.
    const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
    // Only a stream that was opened may be cleared; the null pointer tells the destructor and
    // `IsValid` that this one was not.
    if (ov_open_callbacks(this, _file.get(), nullptr, 0, callbacks) != 0) _file.reset();
}

OggDecoder::~OggDecoder() {
    if (_file) ov_clear(_file.get());
}

bool OggDecoder::IsValid() const {
    // `_file` is tested first because the other checks use it. Chained streams may each have their
    // own rate and channels, while the getters read only the first, so just one is accepted.
    return _file && ov_streams(_file.get()) == 1 && Channels() <= 2 && Length() > 0.0;
}

int OggDecoder::Channels() const {
    return ov_info(_file.get(), 0)->channels;
}

int OggDecoder::SampleRate() const {
    return static_cast<int>(ov_info(_file.get(), 0)->rate);
}

double OggDecoder::Length() const {
    return ov_time_total(_file.get(), 0);
}

void OggDecoder::Seek(double seconds) {
    // The library counts samples per channel, so 1.5 seconds at 44100 Hz is 66150 for stereo too.
    // It refuses places past the end, hence the clamp.
    ov_pcm_seek(_file.get(), std::min<int64_t>(seconds * SampleRate(), ov_pcm_total(_file.get(), 0)));
}

size_t OggDecoder::Read(std::span<int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    size_t count = 0;
    // `ov_read` may return less than was asked for long before the end, so it is called until the
    // span is full.
    while (count < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(count);
        const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(int16_t), kSigned, nullptr);
        if (bytes == OV_HOLE) continue;  // A damaged page: carry on behind it.
        // Zero is the end of the sound. Other errors stop here too, and what was decoded before
        // them still counts.
        if (bytes <= 0) break;
        count += static_cast<size_t>(bytes) / sizeof(int16_t);
    }
    return count;
}

size_t OggDecoder::ReadBytes(void* target, size_t size, size_t count, void* self) {
    auto& decoder = *static_cast<OggDecoder*>(self);
    // `copy` shortens the request to what is left and gives 0 at the end. It would throw beyond
    // the end, but `SeekBytes` never lets the cursor get there.
    const size_t copied = decoder._bytes.copy(static_cast<char*>(target), size * count, decoder._cursor);
    decoder._cursor += copied;
    return copied / size;
}

int OggDecoder::SeekBytes(void* self, int64_t offset, int origin) {
    auto& decoder = *static_cast<OggDecoder*>(self);
    const int64_t size = std::ssize(decoder._bytes);
    if (origin == SEEK_CUR) offset += TellBytes(self);
    if (origin == SEEK_END) offset += size;
    // The end itself is allowed, since the library seeks there to learn the size. A refused seek
    // leaves the cursor alone.
    if (offset < 0 || offset > size) return -1;
    decoder._cursor = static_cast<size_t>(offset);
    return 0;
}

long OggDecoder::TellBytes(void* self) {
    return static_cast<long>(static_cast<OggDecoder*>(self)->_cursor);
}

}  // namespace nursery
