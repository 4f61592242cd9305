/*
 * Makes sine tones as Ogg Vorbis files in memory and measures how strongly a frequency sounds in
 * the game's output. The encoder and the meter share one amplitude, so a tone played unchanged
 * measures about 1.
 */
#include "tests/support/tones.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/audio.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

constexpr int kRate = 22050;
constexpr float kQuality = 0.8f;
constexpr double kAmplitude = 0.25;
constexpr double kTurn = 2.0 * std::numbers::pi;

class MonoEncoder {
public:
    MonoEncoder() {
        vorbis_info_init(&_info);
        vorbis_encode_init_vbr(&_info, 1, kRate, kQuality);
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
        // Ends the page after the headers, as Ogg Vorbis needs the audio to begin on a fresh one.
        FlushPages();
    }

    ~MonoEncoder() {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    // Encodes the whole tone in one go and ends the stream, so an encoder serves for a single
    // tone.
    std::string EncodeSine(int count, float hertz) {
        float* samples = vorbis_analysis_buffer(&_state, count)[0];
        for (int i = 0; i < count; ++i)
            samples[i] = static_cast<float>(kAmplitude * std::sin(kTurn * hertz * i / kRate));
        vorbis_analysis_wrote(&_state, count);
        // A count of zero marks the end of the input; without it the last blocks would not come
        // out.
        vorbis_analysis_wrote(&_state, 0);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            ogg_packet packet;
            // The packet can be taken straight from the analysis because this variable bitrate
            // setup has no bitrate management.
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            FlushPages();
        }
        return _bytes;
    }

private:
    void FlushPages() {
        ogg_page page;
        // Flushing gives out pages that are not yet full, so nothing is left behind in the stream.
        while (ogg_stream_flush(&_stream, &page) != 0) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

}  // namespace

std::string EncodeTone(float seconds, float hertz) {
    return MonoEncoder().EncodeSine(static_cast<int>(std::lround(seconds * kRate)), hertz);
}

AudioClipPtr MakeTone(std::string name, float seconds, float hertz) {
    return AudioClip::FromBytes(std::move(name), EncodeTone(seconds, hertz));
}

// Correlates the samples with a turning unit vector, so the phase at which the tone begins doesn't
// matter. A sine of amplitude 0.25 averages to a length of 0.125; doubled and divided by 0.25,
// that gives 1.
float ToneLevel(std::span<const float> samples, float hertz) {
    std::complex<double> sum;
    double phase = 0.0;
    for (const double sample : samples) {
        sum += sample * std::polar(1.0, phase);
        phase += kTurn * hertz / Audio::kLoopbackRate;
    }
    return static_cast<float>(2.0 * std::abs(sum) / static_cast<double>(samples.size()) / kAmplitude);
}

std::vector<float> Listen(float seconds) {
    RunFrames();
    // Drops what was rendered up to here, the first frame included. For one second, 1 frame is
    // dropped and 59 are kept.
    Audio::TakeSamples();
    RunSeconds(seconds - kTestFrame);
    return Audio::TakeSamples();
}

}  // namespace nursery
