/*
 * Plays generated tones and judges them by what can be measured: how loudly a frequency is heard,
 * how far a source has moved, and which clips count as playing. The fixture starts with loopback
 * output, so that a test can listen to the mix itself. Listening also runs the sounds on, so the
 * measurements of a test follow each other in time and clip lengths must leave room for them.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "tests/support/bakery.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"
#include "tests/support/tones.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kLow = 400;
constexpr float kHigh = 1000;
constexpr float kTolerance = 0.04f;

class AudioTest : public testing::Test {
protected:
    AudioTest() { Audio::SetOutput(AudioOutput::Loopback); }

    AudioSource& Play(AudioClipPtr clip, bool loop = false) {
        auto& source = _scene.Create("Sound").Add<AudioSource>();
        source.SetClip(std::move(clip));
        source.loop = loop;
        source.Play();
        return source;
    }

    // Moves the sounds on by the quarter second it hears, which holds whole cycles of both tones:
    // 100 of kLow and 250 of kHigh.
    static float Level(float hertz) { return ToneLevel(Listen(0.25f), hertz); }

    // At pitch 2 the 0.99 seconds last 0.495. With frames of a sixtieth of a second, 29 of them
    // reach 0.483 and the 30th passes the end. A source that has run out goes back to position 0.
    void ExpectAToneToLastThirtyFrames() {
        AudioSource& source = Play(MakeTone("tone", 0.99f, kLow));
        source.pitch = 2;
        EXPECT_THAT(Audio::PlayingNames(), ElementsAre("tone"));
        int frames = 0;
        for (; source.IsPlaying(); ++frames) RunFrames();
        EXPECT_EQ(frames, 30);
        EXPECT_EQ(source.Position(), 0);
        EXPECT_THAT(Audio::PlayingNames(), IsEmpty());
    }

private:
    Scene& _scene = NewScene();
};

TEST_F(AudioTest, ASoundLastsTheSameFramesWithAnyOutputAndTimeScale) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Sounds must keep to real pace while the game's own time stands still.
    Time::SetScale(0);
    for (const auto output : {AudioOutput::Silent, AudioOutput::Loopback, AudioOutput::Speakers}) {
        Audio::SetOutput(output);
        ExpectAToneToLastThirtyFrames();
    }
}

TEST_F(AudioTest, WithoutASoundCardTheGameGoesOnInSilenceAtTheSamePace) {
    setenv("ALSOFT_DRIVERS", "none", 1);  // Read once, at the sound library's first call.
    std::vector<std::string> warnings;
    Log::OnMessage() += Unowned([&warnings](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    Audio::SetOutput(AudioOutput::Speakers);
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("No sound device")));
    ExpectAToneToLastThirtyFrames();
}

TEST_F(AudioTest, VolumesMultiplyAndPitchIsHeard) {
    AudioSource& source = Play(MakeTone("tone", 5, kLow));
    // Held to 1: a volume of 2 is heard no louder than the clip itself.
    source.volume = 2;
    EXPECT_NEAR(Level(kLow), 1, kTolerance);

    source.volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Level(kLow), 0.25f, kTolerance);

    // 1000 / 400 is a pitch of 2.5, which lifts the tone to kHigh and leaves its loudness alone.
    source.pitch = kHigh / kLow;
    EXPECT_NEAR(Level(kHigh), 0.25f, kTolerance);
}

TEST_F(AudioTest, ALoopHasNoGapAndEndsWithItsPassOnceUnlooped) {
    // One pass is 80 whole cycles, so passes laid end to end stay in phase. 3.1 seconds are
    // fifteen passes and a half, which leaves 0.1 seconds to play once unlooped, less than the
    // 0.15 run below.
    AudioSource& source = Play(MakeTone("loop", 0.2f, kLow), true);
    // A gap or a repeat of a few samples would put the passes out of phase.
    EXPECT_NEAR(ToneLevel(Listen(3.1f), kLow), 1, kTolerance);

    source.loop = false;
    RunSeconds(0.15f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(Level(kLow), 0, kTolerance);
}

TEST_F(AudioTest, EachWayOfFallingSilentHasItsOwnEffectOnTimeAndState) {
    const struct {
        const char* name;
        void (*apply)(AudioSource&, bool);
        // A muted sound runs on unheard. The other three ways hold the position still, but only a
        // pause of the source itself makes it count as not playing.
        bool countsAsPlaying;
        float secondsPassed;
    } ways[] = {
        {"mute", [](AudioSource& s, bool on) { s.mute = on; }, true, 0.25f},
        {"pause", [](AudioSource& s, bool on) { s.SetPaused(on); }, false, 0},
        {"pitch 0", [](AudioSource& s, bool on) { s.pitch = on ? 0 : 1; }, true, 0},
        {"listener", [](AudioSource&, bool on) { AudioListener::SetPaused(on); }, true, 0},
    };
    AudioSource& source = Play(MakeTone("tone", 5, kLow));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const float before = source.Position();
        way.apply(source, true);
        EXPECT_NEAR(Level(kLow), 0, kTolerance);
        EXPECT_EQ(source.IsPlaying(), way.countsAsPlaying);
        EXPECT_NEAR(source.Position() - before, way.secondsPassed, 0.001f);
        way.apply(source, false);
        EXPECT_NEAR(Level(kLow), 1, kTolerance);
    }

    source.ignoreListenerPause = true;
    AudioListener::SetPaused(true);
    EXPECT_NEAR(Level(kLow), 1, kTolerance);
}

TEST_F(AudioTest, ASetPositionIsWhereTheSoundIsHeardFrom) {
    AudioSource& source = Play(MakeTone("tone", 2, kLow));
    RunFrames(3);
    source.SetPosition(1.75f);
    // A quarter second is left of the clip's two, so over a listen of one second the level comes
    // to 0.25.
    EXPECT_NEAR(ToneLevel(Listen(1), kLow), 0.25f, kTolerance);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundBeyondTheVoicesRunsOnAndIsHeardOnceOneIsFree) {
    const AudioClipPtr crowd = MakeTone("crowd", 0.5f, kLow);
    for (size_t i = 0; i < Mixer::kMaxVoices; ++i) Play(crowd).mute = true;
    const AudioSource& late = Play(MakeTone("late", 1, kHigh));

    // The crowd ends at 0.5 seconds, its muted sounds holding their voices until then. A level of
    // 0.12 over 0.6 seconds is about 0.07 seconds of tone, so a voice is taken over shortly after.
    EXPECT_NEAR(ToneLevel(Listen(0.6f), kHigh), 0.12f, kTolerance);
    EXPECT_NEAR(Level(kHigh), 1, kTolerance);
    // 0.6 + 0.25 + 0.2 is 1.05 seconds, past the clip's one: its time counts from Play, not from
    // when it got a voice.
    RunSeconds(0.2f);
    EXPECT_FALSE(late.IsPlaying());
}

TEST_F(AudioTest, DestroyingOrDeactivatingTheObjectSilencesIt) {
    AudioSource& destroyed = Play(MakeTone("low", 1, kLow), true);
    AudioSource& hidden = Play(MakeTone("high", 1, kHigh), true);
    RunFrames(2);
    destroyed.object().Destroy();
    hidden.object().SetActive(false);
    // Play must not start a source whose object is inactive.
    hidden.Play();

    const auto samples = Listen(0.25f);
    EXPECT_NEAR(ToneLevel(samples, kLow) + ToneLevel(samples, kHigh), 0, kTolerance);
    EXPECT_THAT(Audio::PlayingNames(), IsEmpty());
}

TEST_F(AudioTest, ClipsLoadByPathAndADamagedOneIsANamedErrorAndAShortSilence) {
    const std::string tone = EncodeTone(1.5f, kLow);
    const Bakery bakery;
    bakery.Write("resources/Sounds/Kid lounge 1.5.ogg", tone);
    bakery.Write("resources/Sounds/torn.ogg", tone.substr(0, 200));
    bakery.Write("resources/Sounds/notes.txt", "not a sound");
    bakery.BakeAndUse();

    const auto clips = AudioClip::LoadAll("Sounds");
    ASSERT_EQ(clips.size(), 2U);
    EXPECT_EQ(clips[0]->Name(), "Kid lounge 1.5");
    EXPECT_FLOAT_EQ(clips[0]->Length(), 1.5f);
    EXPECT_EQ(AudioClip::Load("Sounds/missing"), nullptr);
    EXPECT_EQ(AudioClip::FromBytes("junk", "OggS, but no more"), nullptr);

    // The torn clip was listed like a whole one. Its damage is logged when it is played, so the
    // log is watched from here.
    const ExpectedLog complaint("torn.ogg is damaged");
    const AudioSource& source = Play(clips[1]);
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(complaint.count(), 1);
}

}  // namespace
}  // namespace nursery
