/*
 * Coroutines run on a `Worker`, which leaves marks in `trace` or `count` at each stage, and the
 * tests step frames and read how far they got. A routine takes its first step inside
 * `StartRoutine`, then goes on frame by frame until it ends, is stopped or its object is
 * deactivated. Delayed calls made with `Invoke` are checked apart, as they live by other rules.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

class Worker final : public Component {
public:
    Routine Count() {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }

    Routine Inner(Wait wait) {
        trace += "i";
        co_await wait;
        trace += "I";
    }

    Routine Outer(Wait wait) {
        // An empty routine must cost no frame: the test expects "i" from `Inner` as soon as
        // `StartRoutine` returns.
        co_await Routine();
        co_await Inner(wait);
        trace += "O";
    }

    Routine StopItself() {
        co_await NextFrame();
        // Stopping takes hold at the next `co_await`, so "runs on" is still written and ", too
        // far" is not.
        StopAllRoutines();
        trace += "runs on";
        co_await NextFrame();
        trace += ", too far";
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }

    // Waits for a routine started in its own right, whereas `Nest` awaits one as part of itself.
    // Taking it by value keeps it in the coroutine's frame after the call has returned.
    Routine Follow(Routine other) {
        co_await StartRoutine(std::move(other));
        trace += "after";
    }

    Routine Nest(Routine other) {
        co_await std::move(other);
        trace += "nested";
    }

    void Tick() { ++count; }

    int count = 0;
    std::string trace;
};

Worker& NewWorker() {
    return NewScene().Create("worker").Add<Worker>();
}

TEST(Routine, StepsAtOnceAndCountsScaledOrRealSeconds) {
    auto& scaled = NewWorker();
    auto& real = NewWorker();
    scaled.StartRoutine(scaled.Outer(Seconds(0.5f)));
    real.StartRoutine(real.Outer(RealSeconds(0.5f)));
    EXPECT_EQ(scaled.trace, "i");

    Time::SetScale(0);
    // Half a second is 30 test frames. With the scale at 0 they count for the real wait alone, so
    // the scaled one still needs all its 30 afterwards: 29 are too few, one more ends it.
    RunFrames(30);
    EXPECT_EQ(real.trace, "iIO");
    Time::SetScale(1);
    RunFrames(29);
    EXPECT_EQ(scaled.trace, "i");
    RunFrames();
    EXPECT_EQ(scaled.trace, "iIO");
}

TEST(Routine, OutlivesDisablingButNotDeactivation) {
    auto& worker = NewWorker();
    const RoutineHandle handle = worker.StartRoutine(worker.Count());
    worker.SetEnabled(false);
    RunFrames(2);
    // One count at the start and one for each of two frames, although the component is disabled.
    EXPECT_EQ(worker.count, 3);

    worker.object().SetActive(false);
    // Started on an inactive object, this never takes a step, and activating the object later does
    // not revive it: the count stays 3.
    worker.StartRoutine(worker.Count());
    worker.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(worker.count, 3);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST(Routine, StoppedFromInsideFinishesItsStep) {
    auto& worker = NewWorker();
    worker.StartRoutine(worker.StopItself());
    RunFrames(3);
    EXPECT_EQ(worker.trace, "runs on");
}

TEST(Routine, AFailureEndsThoseItIsNestedInButNotThoseThatWaitForIt) {
    auto& worker = NewWorker();
    const ExpectedLog failures("Worker (routine) on \"worker\"");
    worker.StartRoutine(worker.Nest(worker.Fail()));
    worker.StartRoutine(worker.Follow(worker.Fail()));
    RunFrames(3);
    EXPECT_EQ(worker.trace, "after");
    // One entry for each `Fail`; the routine that nests it ends without adding its own.
    EXPECT_EQ(failures.count(), 2);
}

TEST(Invoke, SurvivesStoppedRoutinesUntilCancelledOrDestroyed) {
    auto& worker = NewWorker();
    // Due at 0.1, 0.3 and 0.5 s, so three ticks fall within 0.55 s and the cancelled fourth would
    // have come at 0.7 s.
    worker.InvokeRepeating(&Worker::Tick, 0.1f, 0.2f);
    worker.Invoke([] { ADD_FAILURE() << "ran after its component died"; }, 2);
    worker.StopAllRoutines();
    RunSeconds(0.55f);
    worker.CancelInvoke(&Worker::Tick);
    RunSeconds(1);
    EXPECT_EQ(worker.count, 3);
    // At 1.55 s, before the call due at 2 s; the last run goes on to 2.55 s to show that it never
    // comes.
    worker.DestroyComponent();
    RunSeconds(1);
}

}  // namespace
}  // namespace nursery
