/*
 * Checks when queued, delayed, repeating and gradual calls run, and what stops them. Most tests
 * hand out actions that each add a letter to a shared trace, run some frames or seconds, and
 * compare the trace, so both the order and the number of calls show. Work moves on only inside
 * RunFrames and RunSeconds, except for what a call does at once.
 */
#include <gmock/gmock.h>
#include <thread>

#include "engine/scene/scene.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/core/timing/do_smooth_instruction.h"
#include "framework/core/timing/next_frame_call.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

// Loads a scene and runs frames before each test, so that calls bound to a scene have one to
// belong to.
class Timing : public testing::Test {
protected:
    Timing() {
        SceneManager::Register({.name = "Room"});
        SceneManager::LoadNow("Room");
        RunFrames();
    }

    // The action holds `this`, so it must not run after the fixture has gone. It adds to the trace
    // without a lock and therefore belongs on the main thread.
    Action Write(char letter) {
        return Unowned([this, letter] { trace += letter; });
    }

    std::string trace;
};

TEST_F(Timing, TheQueueRunsInOrderInTheNextFramePastFailures) {
    const ExpectedLog failure("NextFrameCall std::runtime_error - oops\n^^^");
    const ExpectedLog empty("NextFrameCall Please remove call to empty Action");
    const Action once = Write('b');
    // Queues z while the queue is being run, so z waits for the next frame and is missing from the
    // first result.
    NextFrameCall::Add(Unowned([this] { NextFrameCall::Add(Write('z')); }));
    NextFrameCall::Add([] { throw std::runtime_error("oops"); });
    NextFrameCall::Add(nullptr);
    NextFrameCall::Add(once);
    NextFrameCall::Add(once);
    // Adds nothing, because the same action is already waiting; Add would have made a third b.
    NextFrameCall::AddOneTimeCall(once);
    RunFrames();
    EXPECT_EQ(trace, "bb");
    RunFrames();
    EXPECT_EQ(trace, "bbz");
}

TEST_F(Timing, ACallQueuedEarlyInAFrameStillWaitsForTheNext) {
    struct Deferrer final : Component {
        Action action;
        // Called inside the frame that RunFrames runs, so the action is queued during that frame
        // and must not run until the following one.
        void Start() override { NextFrameCall::Add(action); }
    };
    SceneManager::Active().Create("Fish").Add<Deferrer>().action = Write('a');
    RunFrames();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(trace, "a");
}

TEST_F(Timing, OtherThreadsOnlyQueue) {
    std::thread([&] { NextFrameCall::Add(Write('a')); }).join();
    // A call from another thread must not create the agent, but its action is kept until
    // CheckAgent() makes one here.
    EXPECT_FALSE(NextFrameCall::Instance());
    NextFrameCall::CheckAgent();
    std::thread worker([&] {
        for (int i = 0; i < 999; ++i) NextFrameCall::Add(Write('a'));
    });
    // Frames empty the queue while the worker is still filling it. The run after join() picks up
    // the rest, making 1 + 999 letters.
    RunFrames(50);
    worker.join();
    RunFrames();
    EXPECT_EQ(trace.size(), 1000U);
}

TEST_F(Timing, SceneBoundCallsDieWithTheSceneHoweverShortTheirDelay) {
    DelayedCallHandler::Invoke(Write('x'), 0.5f);
    // A delay of 0 starts no routine, so the handle is not running, but the call still waits for a
    // frame and is lost with the scene.
    EXPECT_FALSE(DelayedCallHandler::Invoke(Write('y'), 0).IsRunning());
    // The last argument lets the call outlive the scene. DelayedCall does so without being asked,
    // and c belongs to the newly loaded scene.
    DelayedCallHandler::Invoke(Write('a'), 0, false, true);
    DelayedCallHandler::DelayedCall(Write('b'), 0.5f);
    SceneManager::LoadNow("Room");
    DelayedCallHandler::Invoke(Write('c'), 0.7f);
    RunSeconds(1);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Timing, StopAllOnSceneSparesPersistentAndNextFrameCalls) {
    DelayedCallHandler::Invoke(Write('x'), 0.5f);
    DelayedCallHandler::InvokeRepeating(Write('y'), 0.1f);
    DelayedCallHandler::Invoke(Write('a'), 0);
    // Neither the delayed call nor its follow-up is bound to the scene: b comes after half a
    // second, and its end sets off c.
    CoroutineExtensions::OnComplete(DelayedCallHandler::DelayedCallScaled(Write('b'), 0.5f), Write('c'), false);
    CoroutineHandler::StopAllOnScene();
    RunSeconds(1);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Timing, OnlyRealTimeRunsInAPause) {
    // The pause starts before a frame has passed, so g still has its whole half second to wait
    // afterwards. The third argument puts r on real time.
    DelayedCallHandler::Invoke(Write('g'), 0.5f);
    DelayedCallHandler::Invoke(Write('r'), 0.5f, true);
    PauseManager::SetPause(true);
    RunSeconds(1);
    EXPECT_EQ(trace, "r");
    PauseManager::SetPause(false);
    RunSeconds(0.5f);
    EXPECT_EQ(trace, "rg");
}

TEST_F(Timing, ARepeatingCallOutlivesItsFailuresUntilStopped) {
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, 1), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Write('x'), NAN), std::invalid_argument);
    const ExpectedLog failure("CoroutineHandler std::runtime_error - again");
    const auto handle = DelayedCallHandler::InvokeRepeating([] { throw std::runtime_error("again"); }, 1);
    // Failures fall at seconds 1, 2 and 3. Two more seconds after the stop add none, so the count
    // stays at 3.
    RunSeconds(3.5f);
    DelayedCallHandler::StopDelayedCall(handle);
    RunSeconds(2);
    EXPECT_EQ(failure.count(), 3);
}

TEST_F(Timing, ASmoothMoveGoesThereAndBackAndLandsExactly) {
    // Starts outside the range of 0 to 10, so it cannot pass for a value set by the move.
    float value = -1;
    const Callback<float> set = Unowned([&](float now) { value = now; });
    // Three legs of two seconds go 0 to 10, back to 0, and to 10 again. At 3.5 seconds the way
    // back is three quarters done: 10 - 7.5 = 2.5. The end comes at 6 seconds.
    CoroutineHandler::Start(DoSmoothInstruction(0, 10, 2, set).SetLoop(3, true).OnComplete(Write('!')).Run());
    RunSeconds(1);
    EXPECT_NEAR(value, 5, 0.2f);
    RunSeconds(2.5f);
    EXPECT_NEAR(value, 2.5f, 0.3f);
    EXPECT_EQ(trace, "");
    RunSeconds(3);
    EXPECT_EQ(value, 10);
    // With no duration it is over inside Start: the value and the callback are there without a
    // frame being run.
    CoroutineHandler::Start(DoSmoothInstruction(0, 3, 0, set).OnComplete(Write('?')).Run());
    EXPECT_EQ(value, 3);
    EXPECT_EQ(trace, "!?");
}

}  // namespace
}  // namespace nursery
