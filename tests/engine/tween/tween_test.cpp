/*
 * Single tweens are checked by running the clock for a known time and comparing the toy's pose,
 * and the words left in `log`, with values worked out by hand. The tests go from easing, loops and
 * paths to speed and time scale, then to killing, pausing and ownership. Several make callbacks
 * disturb the very tween that is calling them. The last ones let a routine wait for tweens and
 * animate a sprite and a panel.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/tween/tween_fixture.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using Tweens = TweenFixture;

TEST_F(Tweens, ReadsItsStartAfterTheDelayEasesOutAndEndsOnTime) {
    const Tween tween =
        Tween::MoveX(toy, 6, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("end")).OnKill(Note("kill"));
    RunSeconds(0.25f);
    // Moved during the delay, so the tween must start from x = 2. At half its time the default
    // ease has covered three quarters of the way: 2 + 0.75 * 4 = 5. The new y and z must stay as
    // they are.
    toy.SetPosition(Vec3(2, 7, 3));
    EXPECT_EQ(log, "");
    RunSeconds(0.75f);
    EXPECT_NEAR(X(), 5, kClose);
    RunSeconds(0.5f);
    EXPECT_EQ(toy.Position(), Vec3(6, 7, 3));
    EXPECT_EQ(log, "start end kill ");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, EveryEaseRunsFromEndToEndWithoutAJump) {
    // Goes through the eases by number, so one added behind `InOutBounce` is not covered until
    // this bound moves.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int i) { return Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
            // Neighbouring samples lie a thousandth of the time apart; a change above 0.05 between
            // them counts as a jump.
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "ease " << ease << " step " << step;
        }
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    // In the first half the curve is 4t³: 4 * 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(Tweens, LoopsRestartTurnBackOrGoOn) {
    const struct {
        LoopType type;
        float inSecondLoop, atEnd;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        toy.SetPosition(Vec2(0));
        log.clear();
        Tween::MoveX(toy, 4, 1).Linear().Loops(2, type).OnLoop(NoteNumber()).OnComplete(Note("end"));
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), inSecondLoop, kClose);
        RunSeconds(0.75f);
        EXPECT_EQ(X(), atEnd);
        EXPECT_EQ(log, "1 2 end ");
    }
}

TEST_F(Tweens, ZeroDurationCompletesEvenWhenEndlessOrPaused) {
    Time::SetScale(0);
    // No time passes at scale 0, yet a tween without length finishes in the first frame, with a
    // single "end" despite its endless loops.
    Tween::MoveX(toy, 4, 0).Loops(kForever).OnComplete(Note("end"));
    RunFrames();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(log, "end ");
}

TEST_F(Tweens, TheLaterWritesLastButRelativeMovesAddUp) {
    // Both write the scale and the later one has the last word, so it reads 2 at 0.5 s. When that
    // one is over, the first is seen again and ends at 5.
    Tween::Scale(toy, 5, 1);
    Tween::Scale(toy, 2, 0.5f);
    Tween::MoveBy(toy, {4, -2}, 1).Linear();
    Tween::MoveBy(toy, {0, 3}, 0.5f).Yoyo(2);
    RunSeconds(0.5f);
    EXPECT_EQ(toy.LocalScale(), Vec2(2));
    // Half of -2 plus the full 3 of the second move gives 2. The yoyo then takes its 3 back, which
    // leaves the first move's (4, -2).
    EXPECT_NEAR(Y(), 2, kClose);
    RunSeconds(0.5f);
    EXPECT_EQ(toy.LocalScale(), Vec2(5));
    EXPECT_NEAR(glm::distance(Vec2(toy.Position()), Vec2(4, -2)), 0, kClose);
}

TEST_F(Tweens, AWorldTurnTakesTheShortWayAndALocalOneIsLiteral) {
    Tween::Rotate(toy, 350, 1);
    RunSeconds(1);
    // From 0 to 350 degrees the short way is 10 backwards.
    EXPECT_NEAR(toy.LocalRotation(), -10, kClose);
    // Starts at -10 and takes 710 as it stands, so halfway it is at (-10 + 710) / 2 = 350, after
    // nearly a full turn.
    Tween::RotateLocal(toy, 710, 1).Linear();
    RunSeconds(0.5f);
    EXPECT_NEAR(toy.LocalRotation(), 350, 0.01f);
}

TEST_F(Tweens, PunchesAndShakesEndWhereTheyBegan) {
    toy.SetLocalScale(2);
    Tween::PunchScale(toy, {0.2f, 0.1f}, 1.5f, 5, 1);
    Tween::ShakePosition(toy, 1, 1.5f);
    // Serves to collect the smallest and largest scale seen, not as an area. It starts at the
    // resting scale of 2.
    Rect scales{Vec2(2), Vec2(2)};
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        scales = scales.Union({toy.LocalScale(), toy.LocalScale()});
        farthest = std::max(farthest, glm::length(toy.Position()));
    }
    // The punch adds at most 0.2 to the scale of 2, then swings back below it.
    EXPECT_NEAR(scales.max.x, 2.2f, 0.01f);
    EXPECT_LT(scales.min.x, 1.9f);
    EXPECT_NEAR(farthest, 1, 0.2f);
    EXPECT_EQ(toy.LocalScale(), Vec2(2));
    EXPECT_EQ(toy.Position(), Vec3(0));
}

TEST_F(Tweens, PathsKeepTheirSpeedOverUnevenAndEmptyLegs) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        toy.SetPosition(Vec2(0));
        // Two points are the same, which makes a leg of length 0. The others measure 1 and √68,
        // about 8.25, so each of the 60 frames must cover about 9.25 / 60 on either side of the
        // corner.
        Tween::MoveAlong(toy, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {9, 2, 0}}, 1, type).Linear();
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = toy.Position();
            RunFrames();
            ASSERT_NEAR(glm::distance(before, toy.Position()), 9.25f / 60, 0.005f);
        }
        EXPECT_EQ(toy.Position(), Vec3(9, 2, 0));
    }
    // The path has no length, so a duration worked out from the speed is zero as well. It must
    // complete on the spot and leave the position intact.
    Tween::MoveAlong(toy, {toy.Position()}, 1, PathType::CatmullRom).SpeedBased().OnComplete(Note("end"));
    RunFrames();
    EXPECT_EQ(toy.Position(), Vec3(9, 2, 0));
    EXPECT_EQ(log, "end ");
}

TEST_F(Tweens, ALongFrameSkipsNoWaypointAndNoLoop) {
    Tween::MoveAlong(toy, {{1, 0, 0}, {2, 0, 0}}, 0.04f)
        .Loops(2)
        .OnWaypoint(NoteNumber())
        .OnLoop(Unowned(Note("loop")));
    // This one frame is longer than both loops together, 0.08 s, and still must report each
    // waypoint of each loop in order. Waypoint 0 is the start.
    Frame::Step(0.1f);
    EXPECT_EQ(log, "0 1 2 loop 0 1 2 loop ");
}

TEST_F(Tweens, SpeedBasedReadsTheDurationAsUnitsASecond) {
    // The way is 10 long, which takes 2 s at 5 units a second; after 1 s, x is at half of 6.
    const Tween tween = Tween::Move(toy, Vec2(6, 8), 5).SpeedBased().Linear();
    RunSeconds(1);
    EXPECT_NEAR(X(), 3, kClose);
    EXPECT_NEAR(tween.Elapsed(), 1, kClose);
}

TEST_F(Tweens, OnlyUnscaledOnesAndDelayedCallsRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::MoveX(toy, 1, 0.5f).OnStart(Note("scaled"));
    Tween::MoveY(toy, 1, 0.5f).Unscaled();
    // Delayed calls ignore the time scale unless `Scaled` is asked for, unlike the moves above.
    Tween::DelayedCall(0.5f, Note("call"));
    Tween::DelayedCall(0.5f, Note("scaled call")).Scaled();
    RunSeconds(1);
    EXPECT_EQ(toy.Position(), Vec3(0, 1, 0));
    EXPECT_EQ(log, "call ");
}

TEST_F(Tweens, KillingCompletesOnlyWhenAskedAndNeverAnEndlessOne) {
    Tween::Timer(1).Id(0).OnComplete(Note("first"));
    Tween::Timer(1).Id(0).OnComplete(Note("second"));
    const Tween withoutId = Tween::Timer(1);
    Tween::MoveX(toy, 3, 1).Delay(5).OnComplete(Note("moved"));
    Tween::MoveY(toy, 3, 1).Yoyo().OnComplete(Note("endless"));
    // 0 is an id like others: it must not match the timer that was given none.
    Tween::KillId(0);
    // Completing works even during the 5 s delay, so x jumps to 3. The endless yoyo has no end to
    // jump to and is just removed, with y still at 0.
    Tween::KillOn(toy.object(), true);
    EXPECT_TRUE(withoutId.IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(toy.Position(), Vec3(3, 0, 0));
    EXPECT_EQ(log, "moved ");

    // One handle's timer ran out during the 2 s above, the other never had a tween. Calls on
    // either must do nothing, also when chained.
    for (const Tween& stale : {withoutId, Tween()}) {
        stale.Delay(1).Append(Tween()).Kill(true);
        stale.Play();
        EXPECT_TRUE(stale.IsDone());
    }
}

TEST_F(Tweens, PauseAllListsOnlyThosePlaying) {
    // Already paused, so it is missing from the list that `PauseAll` returns and is not woken by
    // the loop below: x stays 0.
    Tween::MoveX(toy, 1, 1).Pause();
    Tween::MoveY(toy, 1, 1).OnPause(Note("pause"));
    const std::vector<Tween> paused = Tween::PauseAll();
    // Made after the pause, which therefore does not hold it.
    Tween::Scale(toy, 2, 1);
    RunSeconds(1);
    EXPECT_EQ(toy.Position(), Vec3(0));
    EXPECT_EQ(toy.LocalScale(), Vec2(2));
    for (const Tween& tween : paused) tween.Play();
    RunSeconds(1);
    EXPECT_EQ(toy.Position(), Vec3(0, 1, 0));
    EXPECT_EQ(log, "pause ");
}

TEST_F(Tweens, RunOnInactiveObjectsAndDieSilentlyWithTargetOrOwner) {
    SceneObject& owner = scene.Create("Owner");
    toy.object().SetActive(false);
    // Four ties to a life: the target, an explicit owner, the owner of the setter, and the owner
    // of a callback. Losing any of them ends the tween without a word, not even from `OnKill`.
    const Tween tweens[] = {
        Tween::MoveX(toy, 1, 1).OnComplete(Note("end")).OnKill(Note("kill")),
        Tween::Timer(1).OwnedBy(owner).OnComplete(Note("owned")),
        Tween::Value(0, 1, 1, Bind(owner, [] {})).OnComplete(Note("value")),
        Tween::Timer(1).Loops(kForever).OnUpdate(Bind(owner, [] {})),
    };
    RunSeconds(0.5f);
    EXPECT_GT(X(), 0);
    toy.object().Destroy();
    owner.Destroy();
    RunFrames();
    for (const Tween& tween : tweens) EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    EXPECT_EQ(log, "");
}

TEST_F(Tweens, EveryCallbackMayKillDestroyAndMakeTweens) {
    using Hook = Tween (*)(Tween, Action);
    // Gives the six hooks one shape, so one loop can try them all. The wrappers for `OnLoop` and
    // `OnWaypoint` drop the number that those pass on.
    const Hook hooks[] = {
        [](Tween t, Action a) { return t.OnStart(a); },
        [](Tween t, Action a) { return t.OnUpdate(a); },
        [](Tween t, Action a) { return t.OnLoop(Unowned([a] { a(); })); },
        [](Tween t, Action a) { return t.OnWaypoint(Unowned([a] { a(); })); },
        [](Tween t, Action a) { return t.OnComplete(a); },
        [](Tween t, Action a) { return t.OnKill(a); },
    };
    for (const Hook hook : hooks) {
        for (const bool complete : {false, true}) {
            SceneObject& victim = scene.Create("Victim");
            int completions = 0;
            log.clear();
            const Tween tween = Tween::MoveAlong(victim.transform(), {{1, 0, 0}}, 0.1f).Loops(2).Id(7);
            // These callbacks refer to locals of the loop body. That holds because the tween lasts
            // 0.2 s at most and is over within the 0.5 s run.
            hook(tween.OnComplete(Unowned([&] { ++completions; })), Unowned([&] {
                     Tween::KillId(7, complete);
                     victim.Destroy();
                     // Makes the set of tweens grow during the callback, which would expose a
                     // reference into it that had gone stale.
                     for (int i = 0; i < 100; ++i) Tween::Timer(1);
                     Tween::DelayedCall(0, Note("after"));
                 }));
            RunSeconds(0.5f);
            EXPECT_TRUE(log.starts_with("after"));
            EXPECT_LE(completions, 1);
            EXPECT_FALSE(tween.IsActive());
        }
    }
}

TEST_F(Tweens, NothingIsWrittenAfterALoopCallbackStopsThePulse) {
    // At 0.11 s a leg does not end on a frame's edge, so the second loop ends inside a frame. The
    // rest of that frame must not start a third leg and move the scale off 1.
    const Tween pulse = Tween::Scale(toy, 2, 0.11f).Yoyo();
    pulse.OnLoop(Unowned([&](int count) {
        if (count == 2) pulse.Kill();
    }));
    RunSeconds(1);
    EXPECT_EQ(toy.LocalScale(), Vec2(1));
}

TEST_F(Tweens, ACallbackThatThrowsIsLoggedAndStopsNothing) {
    const ExpectedLog error("broken");
    Tween::MoveX(toy, 1, 0.1f).OnStart([] { throw std::runtime_error("broken"); }).OnComplete(Note("end"));
    RunSeconds(0.1f);
    // The error is caught and logged at the callback, so the tween still completes on time.
    EXPECT_EQ(log, "end ");
}

TEST_F(Tweens, ARoutineAwaitsOneUntilItEndsOrIsKilled) {
    // What it needs comes in as parameters, which the coroutine's frame keeps. Captures would stay
    // in the lambda object, which can go before the routine ends.
    const auto pull = [](Ref<Transform> handle, std::string* notes) -> Routine {
        co_await Tween::MoveLocalBy(handle, {0, -1}, 0.25f).Yoyo(2).KeepWhenComplete();
        *notes += "pulled ";
        // Far longer than the test, so only the kill below can end this wait.
        co_await Tween::Timer(100).Id(1);
        *notes += "killed ";
    };
    toy.object().Add<Component>().StartRoutine(pull(toy, &log));
    // The two legs take 0.5 s: at 0.45 s the routine still waits, at 0.55 s it has moved on to the
    // timer.
    RunSeconds(0.45f);
    EXPECT_EQ(log, "");
    RunSeconds(0.1f);
    Tween::KillId(1);
    RunFrames();
    EXPECT_EQ(log, "pulled killed ");
}

TEST_F(Tweens, AFadeLeavesTheTintAloneAndAnAnchoredMoveCountsFromTheAnchors) {
    auto& sprite = toy.object().Add<SpriteRenderer>();
    RectTransform& panel = AddRect(scene.Create("Hud").Add<RectTransform>().object(), "Panel");
    panel.SetAnchors(Vec2(1), Vec2(1));
    Tween::Fade(sprite, 0, 1);
    Tween::MoveAnchoredX(panel, 10, 1);
    RunFrames();
    // Changed while the fade runs. The fade may write only the alpha, so the red must still be 0.5
    // at the end.
    sprite.color.r = 0.5f;
    RunSeconds(1);
    EXPECT_EQ(sprite.color, (Color{0.5f, 1, 1, 0}));
    // The anchors are at the parent's corner, which lies at (50, 50) here; the anchored 10 is
    // added to that, giving 60.
    EXPECT_EQ(panel.transform().LocalPosition(), Vec3(60, 50, 0));
}

}  // namespace
}  // namespace nursery
