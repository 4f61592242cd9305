/*
 * Runs two helpers that stop a tween against tweens in five states, and checks the callbacks, the
 * toy's position and whether the tween is still alive. Each row of the table sets up one state
 * through Make, calls one helper, and then lets another second pass to catch anything that goes
 * on. The rows share one toy and one log, so both are reset along the way.
 */
#include "framework/core/utils/tween_extensions.h"
#include "tests/engine/tween/tween_fixture.h"

namespace nursery {
namespace {

using TweenHelpers = TweenFixture;

// Playing is halfway through. KeptComplete has ended but stays alive because it was told to, while
// Gone has ended and was let go. Empty never had a tween behind it, and Killed was stopped
// halfway.
enum class Held { Playing, KeptComplete, Empty, Gone, Killed };

/// A move of `toy` from 0 to 4 in a second, as the helper finds it.
Tween Make(Held held, Transform& toy, Action onComplete, Action onKill) {
    if (held == Held::Empty) return {};
    Tween tween = Tween::MoveX(toy, 4, 1).Linear().OnComplete(std::move(onComplete)).OnKill(std::move(onKill));
    if (held == Held::KeptComplete) tween.KeepWhenComplete();
    // Half a second of this even move from 0 to 4 leaves the toy at 2; one and a half seconds take
    // it past the end, at 4.
    RunSeconds(held == Held::Playing || held == Held::Killed ? 0.5f : 1.5f);
    if (held == Held::Killed) tween.Kill();
    return tween;
}

TEST_F(TweenHelpers, KillOnlyATweenThatIsAliveAndTheFirstOnlyOneThatIsStillPlaying) {
    using Helper = void (*)(Tween, bool);
    const Helper ifPlaying = Extensions::KillIfPlaying, andClear = TweenExtensions::KillAndClear;
    const struct {
        const char* name;
        Helper helper;
        Held held;
        // Whether to jump to the end before stopping. From x = 2, true gives "end kill " and 4,
        // false gives "kill " and 2. A tween that has already ended does not say "end" twice.
        bool complete;
        std::string log;  ///< What the tween's callbacks say when the helper is called.
        float x;          ///< Where the toy is then, and a second later.
        bool active;      ///< Whether the tween is still alive after the helper.
    } cases[] = {
        {"playing", ifPlaying, Held::Playing, false, "kill ", 2, false},
        {"playing, completed", ifPlaying, Held::Playing, true, "end kill ", 4, false},
        {"kept", ifPlaying, Held::KeptComplete, false, "", 4, true},
        {"kept, completed", ifPlaying, Held::KeptComplete, true, "", 4, true},
        {"playing", andClear, Held::Playing, false, "kill ", 2, false},
        {"playing, completed", andClear, Held::Playing, true, "end kill ", 4, false},
        {"kept", andClear, Held::KeptComplete, false, "kill ", 4, false},
        {"kept, completed", andClear, Held::KeptComplete, true, "kill ", 4, false},
        {"empty", ifPlaying, Held::Empty, true, "", 0, false},
        {"gone", ifPlaying, Held::Gone, true, "", 4, false},
        {"killed", ifPlaying, Held::Killed, true, "", 2, false},
        {"empty", andClear, Held::Empty, true, "", 0, false},
        {"gone", andClear, Held::Gone, true, "", 4, false},
        {"killed", andClear, Held::Killed, true, "", 2, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.helper == ifPlaying ? "KillIfPlaying, " : "KillAndClear, ") + each.name);
        // The last row may have left the toy at 2 or 4, while an empty tween must find it at 0 and
        // leave it there.
        toy.SetPosition(Vec2(0));
        const Tween tween = Make(each.held, toy, Note("end"), Note("kill"));
        // Reaching the end or being killed inside Make already writes to the log; only what the
        // helper causes should count.
        log.clear();
        each.helper(tween, each.complete);
        EXPECT_EQ(log, each.log);
        EXPECT_NEAR(X(), each.x, kClose);
        EXPECT_EQ(tween.IsActive(), each.active);
        log.clear();
        // A tween still moving from 2 would reach 4 in this second.
        RunSeconds(1);
        EXPECT_NEAR(X(), each.x, kClose) << "it went on moving";
        EXPECT_EQ(log, "") << "its callbacks ran again";
        // KillIfPlaying leaves a kept tween alive, and it must not hold on to the toy in the next
        // row.
        tween.Kill();
    }
}

}  // namespace
}  // namespace nursery
