/*
 * Plays chains of clips and pauses through AudioController and checks them against a score, one
 * letter for each quarter second of loopback output. Score and RunSeconds are what moves time on,
 * so the order of the calls in a test is its timeline. The cases cover intervals, missing clips,
 * the reported length, looping and pausing.
 */
#include "engine/core/clock.h"
#include "tests/framework/services/audio/sound_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AudioSequences = SoundStage;
using enum StreamGroup;

AudioClipPtr Clip(std::string_view name) {
    return AudioController::GetSound(name);
}

TEST_F(AudioSequences, ClipsAndPausesAreHeardInOrderAndThenItCompletes) {
    using C = AudioController;
    const struct {
        PlayingSound (*start)();
        std::string score;
    } cases[] = {
        {[] {
             return C::Play({"Low", "||0.5", "Mid"}).Start();
         },
         "LL..MM"},
        {[] {
             // A pause with an unreadable length adds no time, while one after the last clip still
             // counts: 0.25 + 0 + 0.25 s, Low, then 0.5 s.
             return C::Play({"||0.25", "||x", "||0.25", "Low", "||0.5"}).Start();
         },
         "..LL.."},
        {[] {
             // The intervals stand before Low, between the clips and after Mid, so the two passes
             // are 0.25 + 0.5 s apart, three dots.
             return C::Play({"Low", "Mid"}).Intervals({0.5f, 0, 0.25f}).Loops(2).Start();
         },
         "..LLMM...LLMM."},
        {[] {
             return C::Play({Clip("Low"), nullptr, Clip("Mid")}).Intervals({0, 0.25f, 0.25f}).Start();
         },
         "LL..MM"},
        {[] { return C::Play("Low").Loops(2).Start(); }, "LLLL"},
        {[] {
             return C::PlaySound({"Low", "Mid"}, VOICE, 0.25f);
         },
         ".LL.MM"},
        {[] { return C::PlaySound({"Low"}, VOICE, 0.25f); }, ".LL"},
    };
    for (const auto& [start, score] : cases) {
        notes.clear();
        start().OnComplete(Note("done"));
        // Stopping a quarter short shows that completion waits for the very end, a closing pause
        // included.
        const std::string allButLast = Score(static_cast<int>(score.size()) - 1);
        EXPECT_THAT(notes, IsEmpty()) << score;
        EXPECT_EQ(allButLast + Score(1), score);
        RunSeconds(0.15f);
        EXPECT_THAT(notes, ElementsAre("done")) << score;
    }
}

TEST_F(AudioSequences, AMissingNameIsSkippedAndPassesItsPauseOn) {
    const ExpectedLog missing("Nothing");
    AudioController::PlaySound({"||0.25", "Nothing", "||0.25", "Mid"});
    EXPECT_EQ(Score(5), "..MM.");
}

TEST_F(AudioSequences, TheTimeLeftIsAlwaysTheWholeLengthWhichCoversThePlaying) {
    RunFrames();
    const PlayingSound sound = AudioController::PlaySound({"Low", "Mid"}, VOICE, 0.25f);
    const float length = float(sound);
    // Two clips of 0.5 s, each after a wait of 0.25 s, make the 1.5 s.
    EXPECT_NEAR(length, 1.5f + 0.1f + 2 * kTestFrame, 0.001f);
    RunSeconds(0.5f);
    EXPECT_EQ(sound.TimeLeft(), length);
    EXPECT_FALSE(AudioController::IsSoundPlaying("Mid"));
    EXPECT_TRUE(AudioController::IsSoundPlaying("Mid", true));
    RunSeconds(length - 0.5f);
    EXPECT_EQ(sound, nullptr);
}

TEST_F(AudioSequences, AnEndlessOneFinishesItsPassOnceUnlooped) {
    const PlayingSound sound = AudioController::PlaySound({"Low", "Mid"}, VOICE, 0, 1, true);
    EXPECT_EQ(Score(5), "LLMML");
    EXPECT_TRUE(sound.Loop());
    sound.Loop(false);
    EXPECT_EQ(Score(5), "LMM..");
    EXPECT_EQ(sound, nullptr);
}

TEST_F(AudioSequences, APauseBetweenTwoClipsHoldsTheNext) {
    const PlayingSound sound = AudioController::PlaySound({"Low", "||0.5", "Mid"});
    EXPECT_EQ(Score(3), "LL.");
    sound.Pause(true);
    EXPECT_EQ(Score(4), "....");
    sound.Pause(false);
    // The quarter second left of the wait ran out during the pause, so Mid starts at once; a
    // frozen wait would give ".MM".
    EXPECT_EQ(Score(3), "MM.");
}

TEST_F(AudioSequences, OnlyOneThatIgnoresThePauseGoesOnThroughIt) {
    AudioController::PlaySound({"Mid", "Mid"}, FX, 0.25f);
    AudioController::Play({"||0.25", "Low"}).IgnorePause(true).Start();
    AudioController::Pause(true);
    Time::SetScale(0);
    EXPECT_EQ(Score(5), ".LL..");
    AudioController::Pause(false);
    Time::SetScale(1);
    // Here the time scale was 0 too, so the opening wait stood still and is heard in full.
    EXPECT_EQ(Score(3), ".MM");
}

}  // namespace
}  // namespace nursery
