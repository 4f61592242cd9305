/*
 * Plays clips on the doll's tracks and checks timing, queues, fades and the order in which
 * listeners are called. Most tests set or queue clips, let a measured time pass, and compare the
 * fixture's log or the arm's angle with what the clip lengths give. Clips of known length, 1 s for
 * wave, nod and spin and 0.5 s for doff, make those results exact. Several tests add a listener
 * that changes the skeleton while it is calling out.
 */
#include "tests/engine/animation/rig_fixture.h"

namespace nursery {
namespace {

using Tracks = RigFixture;

TEST_F(Tracks, AFinishedClipFiresItsLastEventHoldsAndStaysCurrent) {
    doll.SetClip("wave");
    RunSeconds(1);
    EXPECT_EQ(log, "+wave first middle last -wave ");
    RunSeconds(2);
    EXPECT_EQ(log, "+wave first middle last -wave ");
    EXPECT_EQ(ArmTurn(), 100);
    EXPECT_EQ(doll.CurrentClip(), "wave");
    EXPECT_TRUE(doll.IsFinished());
    // Nothing is left to wait for once the current clip has finished, so a queued one starts at
    // once.
    doll.QueueClip("nod");
    EXPECT_EQ(doll.CurrentClip(), "nod");
}

TEST_F(Tracks, AQueuedClipWaitsForTheEndOfALoopsPassAndSettingDropsTheQueue) {
    doll.QueueClip("nod", true);
    RunSeconds(1.5f);
    doll.QueueClips({"doff", "spin", "nod"}, true);
    // The clock goes from 1.5 s to 2.75 s: nod completes its second pass at 2 s, doff runs until
    // 2.5 s, and spin is still playing.
    RunSeconds(1.25f);
    EXPECT_EQ(log, "+nod -nod -nod +doff -doff +spin ");
    log.clear();
    doll.SetClip("doff");
    RunSeconds(3);
    EXPECT_EQ(log, "+doff -doff ");
}

TEST_F(Tracks, ALongQueueLosesNoTimeBetweenClips) {
    for (int i = 0; i < 100; ++i) doll.QueueClip("spin");
    doll.QueueClip("nod", true);
    doll.timeScale = 70;
    RunSeconds(1.5f);
    // 70 * 1.5 is 105 s of clip time: 100 spins and 5 passes of nod. Time dropped at each change
    // of clip would lower the count.
    EXPECT_EQ(std::ranges::count(log, '-'), 105);
    EXPECT_EQ(doll.CurrentClip(), "nod");
}

TEST_F(Tracks, ANewClipFadesInAndWhatItDoesNotKeyGoesBackToSetup) {
    doll.SetClip("both");
    RunSeconds(1);
    doll.SetClip("nod");
    // Three frames land inside the fade, with the arm on its way from 100 to 0. The fade must be
    // over 0.2 s later.
    RunFrames(3);
    EXPECT_GT(ArmTurn(), 10);
    EXPECT_LT(ArmTurn(), 90);
    EXPECT_FLOAT_EQ(HeadHeight(), 2);  // What both key does not dip on the way.
    RunSeconds(0.2f);
    EXPECT_EQ(ArmTurn(), 0);
}

TEST_F(Tracks, NothingFadesFromAPoseThatWasHiddenMeanwhile) {
    doll.OnClipCompleted += Unowned([this] { doll.object().SetActive(false); });
    doll.SetClip("wave");
    RunSeconds(2);
    doll.SetClip("nod");
    // The new clip was set while the doll was hidden, so its first visible frame shows the arm at
    // 0, with no trace of the 100 where wave ended.
    doll.object().SetActive(true);
    RunFrames();
    EXPECT_EQ(ArmTurn(), 0);
}

TEST_F(Tracks, AFadeDoesNotUnwindASpin) {
    doll.SetClip("spin");
    RunSeconds(0.95f);
    doll.SetClip("nod");
    RunFrames(3);
    // At 0.95 s the arm has turned 342 degrees, 18 short of a full circle. The fade must close
    // those 18, not run back through the 342.
    EXPECT_LT(std::abs(std::remainder(ArmTurn(), 360.0f)), 18);
}

TEST_F(Tracks, AHigherTrackOverridesOnlyWhatItKeys) {
    // Set first, yet it wins: the track number decides, not the order of the calls.
    doll.SetClip("raise", false, 9);
    doll.SetClip("both");
    RunSeconds(0.25f);
    EXPECT_EQ(ArmTurn(), 90);
    EXPECT_FLOAT_EQ(HeadHeight(), 2);
    doll.ClearTrack(9);
    RunSeconds(0.25f);
    // wave went on playing beneath, and is 0.5 s in when the higher track is cleared.
    EXPECT_NEAR(ArmTurn(), 50, 0.1f);
}

TEST_F(Tracks, TimeScaleZeroInAHandlerFreezesOnTheEventWhichDoesNotFireAgain) {
    doll.OnClipEvent += Unowned([this] { doll.timeScale = 0; });
    doll.SetClip("wave");
    for (const float stop : {0.0f, 0.5f, 1.0f}) {
        doll.timeScale = 1.7f;
        RunSeconds(2);
        // At this speed a frame would carry the clip past the event, so the time has to be set
        // back to the event exactly. The completion waits as well: -wave is logged only after time
        // moves again.
        EXPECT_EQ(doll.ClipTime(), stop);
        EXPECT_NEAR(ArmTurn(), stop * 100, 0.1f);
    }
    doll.timeScale = 1;
    RunFrames();
    EXPECT_EQ(log, "+wave first middle last -wave ");
}

TEST_F(Tracks, ListenersMaySetClipsSwapTheRigAndDestroyTheObject) {
    doll.OnClipEvent += Unowned([this](const TrackEntry&, const std::string& name) {
        if (name == "middle") doll.SetClip("nod");
    });
    doll.OnClipStarted += Unowned([this](const TrackEntry& entry) {
        // Runs inside the call that starts nod, which doff replaces at once: nod is logged as
        // started but never as completed. The object is destroyed when doff ends, so the queued
        // spin does not start.
        if (entry.name == "nod") doll.SetClips({"doff", "spin"}, true);
    });
    doll.OnClipCompleted += Unowned([this] {
        doll.SetClip("raise", false, 3);
        doll.SetRig("rigs/ball");
        doll.object().Destroy();
    });
    doll.SetClips({"wave", "spin"}, true);
    RunSeconds(3);
    EXPECT_EQ(log, "+wave first middle +nod +doff -doff +raise ");
}

TEST_F(Tracks, APoseThatSetsItselfAgainDoesNotHangTheFrame) {
    doll.OnClipCompleted += Unowned([this] { doll.QueueClip("raise", true); });
    doll.SetClip("raise", true);
    RunFrames(2);
    // Each frame completes the pose once and starts the next. A clip without length never uses up
    // any time, so going on within the same frame would have no end.
    EXPECT_EQ(log, "+raise -raise +raise -raise +raise ");
}

TEST_F(Tracks, AJumpInTimeSkipsEventsAndAPauseStopsAllButUnscaledClips) {
    doll.SetClip("wave");
    doll.SetClipTime(0.75f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(ArmTurn(), 75, 0.1f);
    doll.useUnscaledTime = true;
    RunSeconds(1);
    // The jump to 0.75 s passes over first and middle without raising them. Only the last 0.25 s
    // is really played, and it holds one event.
    EXPECT_EQ(log, "+wave last -wave ");
}

TEST_F(Tracks, AMissingClipIsALoggedErrorAndChangesNothing) {
    const ExpectedLog error("no clip 'dance' in 'rigs/doll'");
    doll.SetClip("nod");
    doll.SetClip("dance");
    EXPECT_EQ(doll.CurrentClip(), "nod");
    EXPECT_EQ(ClipLength("rigs/doll", "dance"), 0);
    EXPECT_EQ(ClipLength("rigs/doll", "doff"), 0.5f);
}

}  // namespace
}  // namespace nursery
