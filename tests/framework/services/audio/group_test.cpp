/*
 * Plays tones through the audio controller and measures their level in the mixed output to check
 * volumes, mutes, fades, stops and pitch for whole groups. Each clip has its own frequency, so
 * sounds that overlap can still be measured apart. Listening and running frames both move the
 * audio on, which makes the order of calls part of each test. One test uses a child process to
 * stand in for an earlier run of the game.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/services/audio/older_helpers.h"
#include "tests/framework/services/audio/sound_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using AudioGroups = SoundStage;
using enum StreamGroup;

TEST_F(AudioGroups, MasterGroupAndOwnVolumesMultiply) {
    AudioController::PlaySound("low", FX, 0.5f, true);
    // A volume of -1 sets no reduction of its own: the voice is heard at 1.0.
    AudioController::PlayVoice("MID", -1, true);
    AudioController::PlayMusic("High");
    auto samples = Listen(0.2f);
    // The FX group carries a factor of 0.8, so an own volume of 0.5 gives 0.4. Music carries 0.3.
    EXPECT_NEAR(ToneLevel(samples, kLow), 0.4f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kMid), 1.0f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kHigh), 0.3f, kTolerance);

    AudioController::SetVolume(0.5f);
    AudioController::SetSoundsVolume(0.5f);
    RunFrames();  // The mixer glides to a new volume.
    samples = Listen(0.2f);
    // Master and sounds volume are now 0.5 each: 0.8 x 0.5 x 0.5 x 0.5 = 0.1 for the effect and
    // 0.5 x 0.5 = 0.25 for the voice. Music follows just the master, 0.3 x 0.5 = 0.15.
    EXPECT_NEAR(ToneLevel(samples, kLow), 0.1f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kMid), 0.25f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kHigh), 0.15f, kTolerance);
}

TEST_F(AudioGroups, ThePoolGrowsOnlyWhileEverySourceIsBusy) {
    AudioController::PlaySound("Low");
    AudioController::PlaySound("Low");
    // Two equal tones add up, 2 x 0.8 = 1.6, and so do their errors, hence the doubled tolerance.
    EXPECT_NEAR(Level(kLow), 1.6f, 2 * kTolerance);
    RunSeconds(0.4f);
    EXPECT_FALSE(AudioController::GetGroup(FX)->IsSoundPlayingAny());

    AudioController::PlaySound("Mid");
    // Both sources were idle again when "Mid" was played, so it reused one and the pool stays at
    // two.
    EXPECT_EQ(SceneManager::Persistent()["[FX] AudioSources"].AllInChildren<AudioSource>().size(), 2U);
}

TEST_F(AudioGroups, MutedMusicRunsOnAndASoundsOwnMuteOutlastsTheGroups) {
    const PlayingSound music = AudioController::PlayMusic("High");
    AudioController::MuteStreams(MUSIC, true);
    EXPECT_NEAR(Level(kHigh), 0, kTolerance);
    // The 0.2 seconds are the time Level spent listening: the muted music ran on meanwhile.
    EXPECT_NEAR(music.Time(), 0.2f, 0.001f);

    music.Mute(true);
    AudioController::MuteStreams(MUSIC, false);
    EXPECT_NEAR(Level(kHigh), 0, kTolerance);
    music.Mute(false);
    EXPECT_NEAR(Level(kHigh), 0.3f, kTolerance);
}

TEST_F(AudioGroups, NewMusicReplacesTheOldUnlessItIsTheSameOrAwaited) {
    const PlayingSound first = AudioController::PlayMusic("High");
    RunSeconds(1);
    // Names match without regard to case, so this finds the music already playing. It keeps its
    // place at one second and just takes the new volume, 0.3 x 0.5 = 0.15.
    EXPECT_TRUE(AudioController::PlayMusic("high", 0.5f).Equals(first));
    EXPECT_NEAR(first.Time(), 1, 0.001f);
    EXPECT_NEAR(Level(kHigh), 0.15f, kTolerance);

    // This one does not loop and has a completion waiting. It replaces the looping music, but the
    // next call may not cut it off, so both play and a complaint is logged.
    AudioController::PlayMusic("Low", 1, false).OnComplete(Note("done"));
    EXPECT_THAT(Audio::PlayingNames(), ElementsAre("Low"));

    const ExpectedLog complaint("[MUSIC] Sound Low cannot be stopped due to SOLO playback");
    AudioController::PlayMusic("Mid");
    EXPECT_THAT(Audio::PlayingNames(), ElementsAre("Low", "Mid"));
}

TEST_F(AudioGroups, AGroupFadesInFiveStepsASecondOfRealTime) {
    AudioController::PlayVoice("High");
    Time::SetScale(0);
    AudioController::GetGroup(VOICE)->SetVolume(0, 1.0f);
    // Each Level call listens for a fifth of a second, the length of one step. Time scale 0 does
    // not hold the fade up.
    for (const float level : {0.8f, 0.6f, 0.4f, 0.2f}) EXPECT_NEAR(Level(kHigh), level, kTolerance);
    EXPECT_EQ(AudioController::GetGroupVolume(VOICE), 0);
}

TEST_F(AudioGroups, StoppingByNameOrGroupTouchesNothingElse) {
    AudioController::PlaySound("Low");
    AudioController::PlayVoice("Low");
    AudioController::PlaySound({"Mid", "Low"}, VOICE);
    AudioController::PlayMusic("High");
    RunFrames(2);
    EXPECT_EQ(AudioController::StopSound("LOW", FX), 1);
    EXPECT_FALSE(AudioController::IsSoundPlaying("Low", FX));
    EXPECT_EQ(AudioController::StopSound(""), 0);
    // Two match: the single "Low" among the voices, and the queue, which is found by a name in its
    // list though it began with "Mid".
    EXPECT_EQ(AudioController::StopSound("low"), 2);

    AudioController::PlaySound("Mid");
    AudioController::Release(/*leave_music=*/true);
    EXPECT_THAT(Audio::PlayingNames(), ElementsAre("High"));
}

TEST_F(AudioGroups, AFadingStopOfTheGroupDoesNotReachTheNextSound) {
    AudioController::PlayMusic("Low", 1, false);
    // The clip lasts half a second, so it has ended by now and the fading stop finds nothing to
    // fade. The music started within that second must keep its full 0.3.
    RunSeconds(0.6f);
    AudioController::GetGroup(MUSIC)->StopSounds(1);
    AudioController::PlayMusic("High");
    RunSeconds(1);
    EXPECT_NEAR(Level(kHigh), 0.3f, kTolerance);
}

TEST_F(AudioGroups, PitchFollowsTheTimeScaleOnlyWhereAsked) {
    AudioController::GetGroup(VOICE)->SetHandleTimeScale(true);
    Time::SetScale(0.5f);
    AudioController::PlayVoice("High");
    AudioController::PlaySound("Low");
    const auto samples = Listen(0.2f);
    // At half speed the tone sounds at half its frequency, so the voice is measured there. The
    // effect's group does not follow the time scale and keeps its pitch.
    EXPECT_NEAR(ToneLevel(samples, kHigh / 2), 1, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kLow), 0.8f, kTolerance);
}

TEST_F(AudioGroups, AGroupThatDoesNotExistIsAnErrorAndNothingMore) {
    const ExpectedLog complaint("Audio Groups are not initialized!");
    EXPECT_EQ(AudioController::PlaySound("Low", REACTION), nullptr);
    AudioController::Release(REACTION);
    AudioController::MuteStreams(REACTION, true);
    AudioController::SetStreamsVolume(REACTION, 0.5f);
    EXPECT_EQ(AudioController::StopSound("Low", REACTION), 0);
    EXPECT_FALSE(AudioController::IsSoundPlaying("Low", REACTION));
    EXPECT_FALSE(Common::IsSoloGroup(REACTION));
    // Each of the seven calls above logs the complaint once and otherwise returns an empty answer.
    EXPECT_EQ(complaint.count(), 7);
}

TEST_F(AudioGroups, SavedVolumesAndMutesSurviveARestartAndOthersDoNot) {
    const TemporaryFolder data;
    // Volumes and music are saved here, while the voice group's mute and its 0.1 are set without
    // saving. All of it runs in the child process of EXPECT_EXIT, so the parent's audio state
    // stays untouched. _exit runs no destructors, so the child's copy of the folder object cannot
    // act on the files the parent opens next.
    const auto earlierRun = [&data] {
        Storage::Open(data.Path());
        AudioController::SetVolume(0.5f, true);
        AudioController::SetSoundsVolume(0.5f, true);
        AudioController::EnableMusic(false);
        AudioController::MuteStreams(VOICE, true);
        AudioController::SetStreamsVolume(VOICE, 0.1f);
        RunFrames();
        _exit(0);
    };
    EXPECT_EXIT(earlierRun(), testing::ExitedWithCode(0), "");

    Storage::Open(data.Path());
    EXPECT_EQ(Preferences::GetFloat("quvgroupvolumeFX"), 0.5f);
    AudioController::PlayVoice("Low");
    AudioController::PlayMusic("High");
    const auto samples = Listen(0.2f);
    // The saved master and sounds volume give 0.5 x 0.5 = 0.25. Had the voice group's mute or its
    // 0.1 been kept, the level would be 0 or 0.025.
    EXPECT_NEAR(ToneLevel(samples, kLow), 0.25f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kHigh), 0, kTolerance);

    AudioController::Mute(true, true);
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_FALSE(AudioController::IsEnabledSounds());
    AudioController::Mute(false, true);
    // Unmuting stores full volume, not the 0.5 saved earlier.
    EXPECT_EQ(Preferences::GetFloat("QuvMainVolume"), 1);
}

}  // namespace
}  // namespace nursery
