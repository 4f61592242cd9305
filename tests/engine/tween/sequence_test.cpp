/*
 * Sequences are run for exact spans of time, then the toy's position or scale and the words in
 * `log` are compared with a timeline worked out by hand. The first tests cover placement, nesting
 * and loops. The later ones cover what ends a sequence early: a callback of its own, or the loss
 * of a target or owner.
 */
#include "tests/engine/tween/tween_fixture.h"

namespace nursery {
namespace {

using Sequences = TweenFixture;

TEST_F(Sequences, PartsPlayInTheirPlacesAndReadTheirStartsThen) {
    // The first move fills 0 to 1 s, with the joined one in its second half. The pause lasts until
    // 2 s and the second move until 3 s. Hence x is 1.5 and y is 1 at 0.75 s, and x is 3 at 2.5 s.
    Tween::Sequence()
        .AppendCallback(Note("first"))
        .Append(Tween::MoveX(toy, 2, 1).Linear())
        .Join(Tween::MoveY(toy, 2, 0.5f).Delay(0.5f).Linear())
        .AppendInterval(1)
        .Append(Tween::MoveX(toy, 4, 1).Linear())
        .AppendCallback(Note("last"))
        .InsertCallback(1.5f, Note("inserted"))
        .OnComplete(Note("end"));
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 1.5f, kClose);
    EXPECT_NEAR(Y(), 1, kClose);
    RunSeconds(1.75f);
    EXPECT_NEAR(X(), 3, kClose);
    RunSeconds(0.5f);
    EXPECT_EQ(log, "first inserted last end ");
}

TEST_F(Sequences, NestedLoopsAndCallbacksComeRoundOnEveryPass) {
    // A pass takes 1 + 2 * 0.25 = 1.5 s. At 2.75 s the second pass has just finished scaling up;
    // at 3.25 s the third is still in its interval, so only its "pass" has been added.
    Tween::Sequence()
        .AppendCallback(Note("pass"))
        .AppendInterval(1)
        .Append(Tween::Scale(toy, 2, 0.25f).Yoyo(2).OnStart(Note("pulse")).OnLoop(NoteNumber()))
        .Loops(kForever);
    RunSeconds(2.75f);
    EXPECT_NEAR(toy.LocalScale().x, 2, kClose);
    RunSeconds(0.5f);
    EXPECT_EQ(toy.LocalScale(), Vec2(1));
    EXPECT_EQ(log, "pass pulse 1 2 pass pulse 1 2 pass ");
}

TEST_F(Sequences, ARestartSnapsBackAndAYoyoRetracesItsSteps) {
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 1.0f), std::pair(LoopType::Yoyo, 6.0f)}) {
        toy.SetPosition(Vec2(0));
        const Tween inner = Tween::Sequence().Append(Tween::MoveX(toy, 2, 1).Linear());
        const Tween outer = Tween::Sequence().Append(inner).Append(Tween::MoveX(toy, 10, 1).Linear()).Loops(3, type);
        // A pass takes 2 s, so this is 0.5 s into the second. Restarted, the inner move is half
        // done, at 1. Played backwards, the move from 2 to 10 is half undone, at 6.
        RunSeconds(2.5f);
        EXPECT_NEAR(X(), expected, 0.01f);
        // At 4.5 s the third pass runs forwards for both types, so both are at 1 again.
        RunSeconds(2);
        EXPECT_NEAR(X(), 1, 0.01f);
        outer.Kill(true);
        EXPECT_EQ(X(), 10);
    }
}

TEST_F(Sequences, ACallbackThatKillsOrPausesItStopsThePartsAfterIt) {
    const Tween killed = Tween::Sequence();
    // The callback holds a copy of the handle, which refers to the same sequence. The kill must
    // also hold back the rest of the current step.
    killed.AppendCallback(Unowned([killed] { killed.Kill(); })).AppendCallback(Note("never")).OnComplete(Note("never"));
    const Tween paused = Tween::Sequence();
    paused.AppendCallback(Unowned([paused] { paused.Pause(); })).AppendCallback(Note("later")).OnComplete(Note("end"));
    RunFrames(2);
    EXPECT_EQ(log, "");
    // Goes on behind the callback that paused it; running that one again would pause it once more.
    paused.Play();
    RunFrames();
    EXPECT_EQ(log, "later end ");
}

TEST_F(Sequences, ItOutlivesATargetThatItIsDoneWithButNotOneItStillNeeds) {
    // Its move is over at 0.25 s, before the toy goes at 0.5 s, so only the interval is left and
    // it completes.
    Tween::Sequence().Append(Tween::MoveX(toy, 1, 0.25f)).AppendInterval(1).OnComplete(Note("done with"));
    const Tween needing = Tween::Sequence().Append(Tween::MoveY(toy, 1, 1)).AppendCallback(Note("needing"));
    // Its move is over as well, but the next pass would need the toy again, so it ends.
    const Tween pulsing = Tween::Sequence().Append(Tween::Scale(toy, 2, 0.25f)).AppendInterval(1).Loops(kForever);
    toy.object().Destroy(0.5f);
    RunSeconds(2);
    EXPECT_EQ(log, "done with ");
    EXPECT_FALSE(needing.IsActive());
    EXPECT_FALSE(pulsing.IsActive());
}

TEST_F(Sequences, OneOfCallbacksEndsWithTheLastOfTheirOwners) {
    // The only callback belongs to the toy, so nothing is left to wait for once the toy is gone.
    const Tween throb = Tween::Sequence().AppendCallback(Bind(toy, [] {})).AppendInterval(3).Loops(kForever);
    // The final `Note` has no owner, so the sequence plays on to 2 s and completes, though the toy
    // went at 1 s.
    Tween::Sequence().AppendInterval(2).AppendCallback(Bind(toy, [] {})).OnComplete(Note("awaited"));
    toy.object().Destroy(1);
    RunSeconds(4);
    EXPECT_EQ(log, "awaited ");
    EXPECT_FALSE(throb.IsActive());
}

}  // namespace
}  // namespace nursery
