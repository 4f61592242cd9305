/*
 * Follows sounds through a change of scene: in the dark everything but the music stops and new
 * sounds are refused, until the next scene can start its own. The fixture leaves High playing as
 * music and Low looping, and notes records how Low ended. Its handler on the obscured screen sets
 * _isDark, which is what RunUntilDark waits for.
 */
#include "app/registry.h"
#include "engine/scene/component.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "tests/framework/services/audio/sound_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The voice loops because Mid lasts half a second and is looked for long after the scene woke.
struct Greeter : Component {
    void Wake() override { AudioController::PlayVoice("Mid", 1, true); }
};

struct Waiter : Component {
    Routine WaitFor(PlayingSound sound) { co_await sound; }
};

class TransitionGate : public SoundStage {
protected:
    TransitionGate() {
        RegisterTemplates();
        SceneManager::Register({.name = "Start", .wire = [](Scene&) {}});
        SceneManager::Register({.name = "Room", .wire = [](Scene& room) { room.Create("Greeter").Add<Greeter>(); }});
        SceneManager::LoadNow("Start");
        AudioController::PlayMusic("High");
        AudioController::PlaySound("Low", StreamGroup::FX, 1, true).OnStop(Note("stop")).OnComplete(Note("complete"));
        SceneLoaderBase::OnScreenObscured() += Unowned([this] { _isDark = true; });
    }

    void RunUntilDark() const {
        // The limit of 600 frames ends the wait even if the screen never darkens.
        for (int frame = 0; frame < 600 && !_isDark; ++frame) RunFrames();
    }

private:
    bool _isDark = false;
};

TEST_F(TransitionGate, TheDarkStopsAllButMusicAndRefusesSoundsUntilTheNextSceneCanGreet) {
    SceneLoaderBase::SwitchViaEmpty("Room");
    EXPECT_NEAR(Level(kLow), 0.8f, kTolerance);
    RunUntilDark();
    EXPECT_THAT(Audio::PlayingNames(), ElementsAre("High"));

    const PlayingSound refused = AudioController::Play("Low").OnComplete(Note("late")).OnStop(Note("late")).Start();
    EXPECT_EQ(refused, nullptr);
    // The waiter lives in the persistent scene, so replacing Start with Room does not take its
    // routine away. Awaiting a refused sound does not return at once, though the handle is null.
    auto& waiter = SceneManager::Persistent().Create("Waiter").Add<Waiter>();
    const RoutineHandle waiting = waiter.StartRoutine(waiter.WaitFor(refused));
    EXPECT_TRUE(waiting.IsRunning());

    RunSeconds(3);
    EXPECT_FALSE(waiting.IsRunning());
    // Low was stopped rather than completed, and neither "late" action has run.
    EXPECT_THAT(notes, ElementsAre("stop"));
    const auto samples = Listen(0.2f);
    EXPECT_NEAR(ToneLevel(samples, kLow), 0, kTolerance);
    // This is Greeter's voice, so the gate was open by the time Room's objects woke.
    EXPECT_NEAR(ToneLevel(samples, kMid), 1, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kHigh), 0.3f, kTolerance);
}

TEST_F(TransitionGate, AFadeThatLoadsNothingOpensTheGateAgainAndARefusedStopActionStillRuns) {
    SceneLoaderBase::OnScreenObscured() += Unowned([this] {
        AudioController::OnSceneLoadProgressChange(0.5f);
        AudioController::Play("Low").OnComplete(Note("dropped")).OnStop(Note("refused")).Start();
    });
    SceneLoaderBase::SimulateTransition(Action(), Action());
    RunSeconds(3);
    EXPECT_THAT(notes, ElementsAre("stop", "refused"));
    EXPECT_NE(AudioController::PlayVoice("Mid"), nullptr);
}

TEST_F(TransitionGate, SoundsCanBeToldToOutlastATransition) {
    AudioController::ReleaseOnChangeScene(false);
    SceneLoaderBase::SwitchToScene("Room");
    RunSeconds(3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(Audio::PlayingNames(), ElementsAre("High", "Low", "Mid"));
}

}  // namespace
}  // namespace nursery
