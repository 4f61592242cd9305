/*
 * Checks the handles that callers keep for a sound: what they report, which callbacks run and
 * when, and what they may still do after the sound is over. Sounds share a pool of sources, so a
 * handle must lose its hold once its own sound ends. Callbacks write words into a shared list of
 * notes, which shows their order, and scores or levels show what was heard. Many results arrive a
 * frame later, so the tests run time on between a call and its check.
 */
#include "engine/audio/audio_source.h"
#include "tests/framework/services/audio/sound_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SoundHandles = SoundStage;
using enum StreamGroup;

TEST_F(SoundHandles, ANaturalEndRunsStopActionsThenCompletionsAndAStopOnlyTheFormer) {
    PlayingSound sound = AudioController::Play("Low").OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    // Added after the start, this runs last and finds the handle already released, so a completion
    // cannot steer its sound through it.
    sound.OnComplete(Unowned([&] { notes.emplace_back(sound == nullptr ? "unbound" : "bound"); }));
    RunSeconds(0.2f);
    // As a number, a running handle gives the time left: 0.5 seconds of clip less the 0.2 played.
    // After the end it gives 0.1, not 0.
    EXPECT_NEAR(float(sound), 0.3f, 0.001f);
    RunSeconds(0.35f);
    EXPECT_THAT(notes, ElementsAre("stop", "complete", "unbound"));
    EXPECT_EQ(float(sound), 0.1f);

    notes.clear();
    AudioController::PlaySound("Low").OnComplete(Note("complete")).OnStop(Note("stop")).Stop();
    // A second sound then plays to its end, which must not set off the completion of the one that
    // was stopped.
    AudioController::PlaySound("Low");
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("stop"));
}

TEST_F(SoundHandles, AStaleHandleNeverTouchesTheNextSoundOnItsStream) {
    const PlayingSound stale = AudioController::PlayVoice("Low").Stop();
    const PlayingSound next = AudioController::PlayVoice("High");
    // None of these calls may reach the sound now playing. The fade's callback is dropped, but a
    // completion added to a finished sound still runs, one frame later and not inside the call.
    stale.Volume(0).Pitch(2).Pause(true).Loop(true).FadeVolume(0, 0, Note("faded")).Stop().OnComplete(Note("late"));
    EXPECT_NE(stale, next);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_NEAR(Level(kHigh), 1, kTolerance);
    EXPECT_THAT(notes, ElementsAre("late"));
}

TEST_F(SoundHandles, ASoundStartedByAStopActionLivesItsOwnLife) {
    PlayingSound second;
    AudioController::PlaySound("High").OnStop(Unowned([&] {
        second = AudioController::Play("Low").OnStop(Note("stop")).OnComplete(Note("complete")).Start();
        // Twenty silent sounds make the pool grow while Release is still going through the group.
        // The sound started just before them must survive that same Release and play to its own
        // end.
        for (int i = 0; i < 20; ++i) AudioController::PlaySound("Mid", FX, 0);
    }));
    AudioController::PlaySound("High");
    AudioController::Release(FX);
    EXPECT_EQ(Score(3), "LL.");
    EXPECT_EQ(second, nullptr);
    EXPECT_THAT(notes, ElementsAre("stop", "complete"));
}

TEST_F(SoundHandles, CallbacksOfDestroyedOwnersAreSkippedAndFailuresContained) {
    SceneObject& owner = scene.Create("Owner");
    // The bound callback is skipped because its owner is destroyed before the clip ends; the other
    // one on the same sound still runs.
    AudioController::PlaySound("Low").OnComplete(Bind(owner, [] { ADD_FAILURE(); })).OnComplete(Note("other"));
    // The exception is caught and logged, and the group must still be free of playing sounds
    // afterwards.
    AudioController::PlaySound("Mid").OnComplete([] { throw std::runtime_error("broken"); });
    owner.Destroy();
    const ExpectedLog complaint("Audio On Complete");
    RunSeconds(0.6f);
    EXPECT_THAT(notes, ElementsAre("other"));
    EXPECT_FALSE(AudioController::GetGroup(FX)->IsSoundPlayingAny());
}

TEST_F(SoundHandles, AStopFadesEvenlyAndNoLongerThanTheClipLasts) {
    const PlayingSound loop = AudioController::PlayVoice("Low", 1, true).Stop(1);
    // Each value is the mean over a fifth of a second of an even fall from 1 to 0: from 1.0 to 0.8
    // gives 0.9, then 0.7, and so on.
    for (const float level : {0.9f, 0.7f, 0.5f, 0.3f}) EXPECT_NEAR(Level(kLow), level, 0.05f);
    RunSeconds(0.25f);
    EXPECT_EQ(loop, nullptr);

    AudioController::PlayVoice("Mid").Stop(10);
    RunSeconds(0.2f);
    // The fade was cut from 10 seconds to the clip's half second. Listening from 0.2 to 0.4 has
    // its middle at 0.3, and 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(Level(kMid), 0.4f, 0.06f);
}

TEST_F(SoundHandles, ALaterFadeReplacesAnEarlierOne) {
    const PlayingSound sound = AudioController::PlayVoice("High").FadeVolume(0, 0.5f, Note("first"));
    RunSeconds(0.25f);
    // The new fade takes over halfway through the first, whose callback then never runs. Its
    // target of 7 is limited to 1.
    sound.FadeVolume(7, 0.5f, Note("second"));
    RunSeconds(0.6f);
    EXPECT_EQ(sound.Volume(), 1);
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(SoundHandles, ASoundPausedOrHeldAtItsVeryStartHasNotEnded) {
    // A sound held at position 0 looks much like one that has finished. Neither the pause nor a
    // pitch of 0 may end it, and afterwards the whole clip is still heard.
    const PlayingSound sound = AudioController::PlaySound("Low").Pause(true);
    EXPECT_EQ(Score(3), "...");
    sound.Pause(false).Pitch(0);
    EXPECT_EQ(Score(3), "...");
    sound.Pitch(1);
    EXPECT_EQ(Score(3), "LL.");
    EXPECT_EQ(sound, nullptr);
}

TEST_F(SoundHandles, AStartedClipCanBeLoopedAndUnloopedButNotCounted) {
    const PlayingSound sound = AudioController::PlaySound("Low").Loops(-1).OnComplete(Note("complete"));
    const ExpectedLog complaint("Audio: [FX] AudioSources [Low] Set repetitions not supported");
    // A count is refused with a complaint and the endless loop goes on. Setting 0 lets the current
    // pass finish, and the completion then runs once.
    sound.Loops(3);
    EXPECT_EQ(Score(5), "LLLLL");
    sound.Loops(0);
    EXPECT_EQ(Score(2), "L.");
    EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(SoundHandles, ARequestStartsWhenAskedItsLengthAndThenSpeaksForItsSound) {
    AudioHandler request = AudioController::Play("High").LikeVoice().Pitch(0.5f).StartTime(6);
    // At half pitch the five-second clip takes 10 seconds. The start time of 6 lies past its end
    // and wraps round to 1.
    EXPECT_FLOAT_EQ(float(request), 10);
    EXPECT_FLOAT_EQ(request.Playing().Time(), 1);
    // The request has started by now, so these changes reach the running sound. Its group can no
    // longer be changed and that call is logged.
    request.Volume(0.5f).Pitch(1);
    EXPECT_NEAR(Level(kHigh), 0.5f, kTolerance);

    const ExpectedLog complaint("Can't be changed Group after start");
    request.Group(FX);
}

TEST_F(SoundHandles, ARequestWithNothingToPlaySaysWhyAndCompletesNextFrame) {
    using C = AudioController;
    const struct {
        AudioHandler (*make)();
        const char* error;
    } cases[] = {
        {[] { return C::Play("||1"); }, "||1"},
        {[] {
             return C::Play({"||1", "||2"});
         },
         "No sound was found for a queue! Sound Names: ||1, ||2"},
        {[] { return C::Play(AudioClipPtr()); }, "NULL AudioClip"},
        {[] { return C::PlayRandom(std::vector<std::string>()); }, "Audio clip names can not be empty!"},
        {[] { return C::PlayRandom(std::vector<AudioClipPtr>()); }, "AudioClips can not be empty!"},
    };
    for (const auto& [make, error] : cases) {
        const ExpectedLog complaint(error);
        notes.clear();
        // Start returns the empty handle and calls nothing back inside the call. On the next frame
        // completion comes before stop, the reverse of a natural end.
        EXPECT_EQ(make().OnStop(Note("stop")).OnComplete(Note("complete")).Start(), PlayingSound::Empty);
        EXPECT_THAT(notes, IsEmpty());
        RunFrames();
        EXPECT_THAT(notes, ElementsAre("complete", "stop"));
    }
}

TEST_F(SoundHandles, ASoundOnTheCallersSourceEndsWhenThatIsDestroyed) {
    // A single clip and a queue both play on the caller's source; the size check turns on that
    // argument for the queue alone. Destroying the source ends either one, and each completes
    // once, hence two notes.
    for (const auto& names : std::vector<std::vector<std::string>>{{"High"}, {"High", "Low"}}) {
        auto& source = scene.Create("Radio").Add<AudioSource>();
        EXPECT_GE(AudioController::PlaySound(names, source, VOICE, 0, 1, names.size() > 1, 1, Note("complete")), 5);
        EXPECT_EQ(Score(1), "H");
        source.object().Destroy();
        EXPECT_EQ(Score(1), ".");
        EXPECT_FALSE(AudioController::GetGroup(VOICE)->IsSoundPlayingAny());
    }
    EXPECT_EQ(notes.size(), 2U);
}

TEST_F(SoundHandles, APhraseMovesTheMouthUnlessVoicesAreMuted) {
    const Callback<bool> mouth = Unowned([this](bool isOpen) { notes.emplace_back(isOpen ? "open" : "shut"); });
    // The phrase goes to the voice group without being told to. The mouth opens at the start and
    // shuts at the end. With voices muted no phrase starts, so no further notes are added.
    EXPECT_TRUE(AudioController::Play("Low").StartPhrase(mouth)->IsPlaying());
    EXPECT_TRUE(AudioController::IsSoundPlaying("Low", VOICE));
    RunSeconds(0.6f);
    AudioController::MuteStreams(VOICE, true);
    EXPECT_FALSE(AudioController::Play("Low").StartPhrase(mouth).has_value());
    EXPECT_THAT(notes, ElementsAre("open", "shut"));
}

}  // namespace
}  // namespace nursery
