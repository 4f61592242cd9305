/*
 * Follows changes of scene from the request to the cleared screen, including refused requests,
 * missing scenes, failing work and interruptions. A direct switch runs the queued loadables while
 * the old scene is still there and unloads it just before the new one wakes; the way via the empty
 * scene unloads the old one first and works in "None". Chore and Waiter give the tests work and
 * waiting that they control. Results are read from the diary, the fader and the time Finish
 * reports.
 */
#include "engine/scene/awaiting.h"
#include "engine/ui/ui.h"
#include "framework/core/agents/templates.h"
#include "framework/core/loadables/loadable_async_operation.h"
#include "framework/core/loadables/loadable_object.h"
#include "framework/core/pause/pause_manager.h"
#include "tests/framework/core/scenes/transition_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using Transitions = TransitionStage;

/// Takes ten frames; a size above 0 makes it a download.
class Chore final : public LoadableObject {
public:
    Chore(std::string name, Action atEnd, std::int64_t size = 0)
        : LoadableObject(std::move(name)), _atEnd(std::move(atEnd)) {
        content_length = size;
    }
    // Constant, so the amount a download shows can be foretold: half of 4096 bytes reads as 2 of 4
    // Kb.
    float progress() const override { return 0.5f; }

private:
    Routine GetInstruction() override {
        for (int i = 0; i < 10; ++i) co_await NextFrame();
        // An exception thrown here leaves the routine at its last step, which is how the tests
        // make work fail after it has begun.
        _atEnd();
    }
    Action _atEnd;
};

/// Waits from its start until it is told that what it waits for has come, and notes when it gives up.
class Waiter final : public Component, private Awaiting {
public:
    // Must be set before the wait can be given up, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> onGiveUp;

    void Come() { StopWaiting(); }

private:
    void Start() override { BeginWaiting(); }
    // A destroyed component must not stay among those the loader waits for.
    void OnDestroy() override { StopWaiting(); }
    void GiveUp() override { onGiveUp(); }
};

class WaitingScenes : public Transitions {
protected:
    /// "B" has one that waits, and the scene now there one that notes when it gives up.
    WaitingScenes() {
        // Registering "B" again replaces the stage's own wiring, so "wake B" is missing from the
        // diaries of these tests.
        SceneManager::Register({.name = "B", .wire = [this](Scene& scene) {
                                    waiter = scene.Create("Waiter").Add<Waiter>();
                                    waiter->onGiveUp = Noting("B gives up");
                                }});
        Waiter& left = SceneManager::Active().Create("Waiter").Add<Waiter>();
        left.onGiveUp = Noting("A gives up");
        // Lets Start run, so that the waiter in "A" is already waiting when a test requests its
        // switch.
        RunFrames();
    }

    /// Runs until the new scene's waiter has started.
    void RunUntilItWaits() {
        // The Ref stays empty until the loader wires "B"; the limit keeps a switch that fails from
        // looping forever.
        for (int frames = 0; !waiter && frames < 600; ++frames) RunFrames();
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(waiter);
        RunFrames();
    }

    Ref<Waiter> waiter;
};

// What the scene left waits for gives up before the screen darkens; the new scene is seen only once what it waits
// for has come, and a frame later, so that what opened with it has been posed.
TEST_F(WaitingScenes, TheScreenStaysDarkUntilWhatTheNewSceneWaitsForHasCome) {
    SceneLoaderBase::SwitchToScene("B");
    RunUntilItWaits();
    RunSeconds(1);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Alpha(), 1);
    waiter->Come();
    RunFrames();
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    // Once the waiter is satisfied the loader needs no more than a few frames. "B gives up" is
    // absent from the diary because Come ended that wait in time.
    EXPECT_LT(Finish(), 0.05f);
    EXPECT_THAT(diary, ElementsAre("A gives up", "dark", "unload A"));
}

// Whatever it waits for, the screen clears once the change has waited as long as it may.
TEST_F(WaitingScenes, NoLongerThanItMay) {
    SceneLoaderBase::SwitchToScene("B")->AwaitingDuration(0.5f);
    RunUntilItWaits();
    const float waited = Finish();
    EXPECT_GT(waited, 0.4f);
    // Come is not called here, so the 0.5 s limit alone ends the wait; the margins allow for the
    // frames around it.
    EXPECT_LT(waited, 0.6f);
    EXPECT_EQ(Current(), "B");
    RunSeconds(1);
    EXPECT_FALSE(Fader().IsActiveSelf());
}

TEST_F(Transitions, ADirectSwitchDarkensRunsLoadablesInOrderLoadsAndBrightens) {
    const auto first = std::make_shared<Chore>("1", Noting("first"));
    // Queued twice on purpose: the diary shows "first" once, so the second call adds nothing.
    first->LoadForNextScene().LoadForNextScene();
    std::make_shared<Chore>("2", Noting("second"))->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    RunSeconds(0.25f);
    // Half dark after 0.25 s, so darkening takes 0.5 s in all.
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    Finish();
    EXPECT_THAT(diary, ElementsAre("dark", "first", "second", "unload A", "wake B"));
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    // The loader is idle as soon as the screen starts to brighten, so the alpha is still near 1
    // here. The fader switches off when the brightening is done, within the next 0.55 s.
    EXPECT_GT(Alpha(), 0.9f);
    RunSeconds(0.55f);
    EXPECT_FALSE(Fader().IsActiveSelf());
}

TEST_F(Transitions, ViaEmptyUnloadsFirstAndEvenReloadsTheSameSceneWhilePaused) {
    std::make_shared<Chore>("1", Noting("chore"))->LoadForNextScene();
    PauseManager::SetPause(true);
    // The target is the scene already open. It is unloaded and woken anew, and neither the fades
    // nor the chore are held up by the pause.
    SceneLoaderBase::SwitchViaEmpty("A");
    Finish();
    EXPECT_THAT(diary, ElementsAre("dark", "unload A", "chore", "unload None", "wake A"));
}

// Scenes start their music on waking, and sound is refused until the progress has passed one half.
TEST_F(Transitions, ProgressPassesOneHalfBeforeTheSceneWakesAndAFailingListenerStopsNothing) {
    float progress = 0;
    SceneLoaderBase::OnLoadProgressChange() += Unowned([&](float value) { progress = value; });
    // A listener that throws on each report is logged, and neither the other listener nor the load
    // may suffer from it.
    SceneLoaderBase::OnLoadProgressChange() += [] { throw std::runtime_error("bad bar"); };
    const ExpectedLog complaint("OnLoadProgressChange std::runtime_error - bad bar");
    SceneManager::Register({.name = "B", .wire = [&](Scene&) { Note(progress > 0.5f ? "late" : "early"); }});
    SceneLoaderBase::SwitchToScene("B")->AnimationDuration(3);
    // 0.5 s of darkening and the 3 s asked for make 3.5 s.
    EXPECT_NEAR(Finish(), 3.5f, 0.1f);
    SceneLoaderBase::SwitchViaEmpty("B");
    Finish();
    // One "late" for the direct switch and one for the way via the empty scene.
    EXPECT_EQ(std::count(diary.begin(), diary.end(), "late"), 2);
    EXPECT_EQ(progress, 1);
}

TEST_F(Transitions, BadRequestsAreRefused) {
    const ExpectedLog nowhere("Switch to Null scene is impossible!");
    EXPECT_FALSE(SceneLoaderBase::SwitchToScene("None"));
    EXPECT_FALSE(SceneLoaderBase::SwitchViaEmpty(""));

    const ExpectedLog second("There is still a transition to the scene");
    const auto running = SceneLoaderBase::SwitchViaEmpty("B");
    // A request made during a transition returns the handler that is already running; the trip
    // still ends in "B", not in "Home".
    EXPECT_EQ(SceneLoaderBase::SwitchToScene("Home"), running);
    // Shared ownership keeps the handler alive after its transition, so that a finished one can be
    // offered again below.
    const auto kept = running->shared_from_this();
    Finish();
    EXPECT_EQ(Current(), "B");

    const ExpectedLog reuse("cannot be reused");
    EXPECT_FALSE(SceneLoaderBase::ApplyTransition(kept));
}

TEST_F(Transitions, HeldActivationKeepsTheOldSceneUntilItIsAllowed) {
    SceneLoaderBase::SwitchToScene("B", TransitionMethod::None, 5)->AllowSceneActivation(false);
    RunSeconds(1);
    // A whole second has passed without "unload A" or "wake B": the switch stops short of
    // activation until it is allowed.
    EXPECT_THAT(diary, ElementsAre("dark"));
    SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation();
    EXPECT_LT(Finish(), 0.1f);
    EXPECT_EQ(Current(), "B");
    // With TransitionMethod::None the fader is not used, so there is no brightening to wait for.
    EXPECT_FALSE(Fader().IsActiveSelf());
}

TEST_F(Transitions, AMissingSceneGivesWayToTheFirstAndWithoutThatTheScreenStaysDark) {
    SceneLoaderBase::SwitchViaEmpty("Attic");
    Finish();
    EXPECT_EQ(Current(), "Home");

    const ExpectedLog missing("First scene Cellar are not found.");
    QuvSettings::settings().first_scene_name = "Cellar";
    SceneLoaderBase::SwitchToScene("Attic");
    // Finish is not used here, because it would report a failure: with neither the target nor the
    // first scene to be found, the loader stays busy and the screen dark.
    RunSeconds(3);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(Transitions, TheyGoOnWithoutAFader) {
    // An empty template means that no fader can be made. The trip must then not wait for fades,
    // which is why it takes under 0.2 s; darkening alone would last 0.5 s.
    Templates::Register("FadeScreen", {});
    const ExpectedLog missing("ServiceFade: Prefab not found to path FadeScreen");
    SceneLoaderBase::SwitchViaEmpty("B");
    EXPECT_LT(Finish(), 0.2f);
    EXPECT_EQ(Current(), "B");
}

TEST_F(Transitions, StoppingInMidFadeClearsTheScreenAndLoadsNothing) {
    SceneLoaderBase::SwitchToScene("B");
    // Still inside the 0.5 s of darkening, so the load has not begun.
    RunSeconds(0.2f);
    TransitionHandler::Stop();
    EXPECT_FALSE(Fader().IsActiveSelf());
    RunSeconds(2);
    // Not even "dark" is noted: after the stop nothing of the old transition may run on.
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(Transitions, WorkThatThrowsOrIsRemovedInMidLoadDoesNotHoldTheScreenDark) {
    const ExpectedLog failure("Loadable std::runtime_error - torn");
    const Action tear = [] { throw std::runtime_error("torn"); };
    std::make_shared<Chore>("started", tear)->LoadOnZeroScene();
    std::make_shared<Chore>("driven", tear)->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    Finish();
    // Both chores fail, each started in a different way, and each failure is logged once without
    // stopping the switch.
    EXPECT_EQ(failure.count(), 2);

    SceneLoaderBase::OnLoadProgressChange() += [](float progress) {
        EXPECT_TRUE(progress >= 0 && progress <= 1) << progress;
        // Takes the chore out of the queue while it is being worked on. The progress computed from
        // what remains must stay within 0 and 1, and the load must still end.
        if (progress > 0.02f) SceneLoaderBase::RemoveLoadable("dropped");
    };
    std::make_shared<Chore>("dropped", nullptr)->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("A");
    Finish();
}

TEST_F(Transitions, ADownloadShowsItsBytesUntilItEnds) {
    const auto message = testing::Contains("2/4 Kb Please wait, the update is downloading.");
    std::make_shared<Chore>("file", nullptr, 4096)->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B", 0);
    // Five frames fall within the ten a Chore takes, so the download is still under way when the
    // text is read.
    RunFrames(5);
    EXPECT_THAT(Ui::VisibleTexts(), message);
    Finish();
    EXPECT_THAT(Ui::VisibleTexts(), testing::Not(message));

    EXPECT_EQ(LoadableObject::BytesToString(0, 0), "0/0 b");
    EXPECT_EQ(LoadableObject::BytesToString(512, 1023), "512/1023 b");
    // The total chooses the unit for both numbers. 4096 bytes are 4 Kb, so 1152 becomes 1.125 and
    // is shown as 1.12; against 10 Mb, 1536 bytes are too few to show and read as 0.
    EXPECT_EQ(LoadableObject::BytesToString(1152, 4096), "1.12/4 Kb");
    EXPECT_EQ(LoadableObject::BytesToString(1536, 10485760), "0/10 Mb");
}

TEST_F(Transitions, WorkTiedToASceneRunsOnlyOnTheWayThere) {
    std::make_shared<Chore>("tied", Noting("tied"))->SetNecessaryFor({"Home"});
    for (const char* scene : {"B", "Home"}) {
        SceneLoaderBase::SwitchToScene(scene);
        Finish();
    }
    // The chore is passed over on the way to "B" and stays registered until the trip to "Home",
    // where it runs between darkening and unloading.
    EXPECT_THAT(diary, ElementsAre("dark", "unload A", "wake B", "dark", "tied", "unload B", "wake Home"));
}

TEST_F(Transitions, AnEngineOperationCanBeWaitedFor) {
    const Callback<SceneOperation*> note = Unowned([this] { Note("called"); });
    // "Attic" is missing, so the operation is done at once and its callback runs here, which puts
    // "called" ahead of "dark".
    EXPECT_TRUE(LoadableExtensions::OnComplete(SceneManager::LoadAsync("Attic"), note)->isDone());
    // Loaded additively and queued as work: "A" is not unloaded, and the simulated transition
    // calls back after the operation has completed.
    LoadableExtensions::OnComplete(SceneManager::LoadAsync("B", LoadMode::Additive), note)->LoadForNextScene();
    SceneLoaderBase::SimulateTransition(Noting("back"), nullptr, 0);
    Finish();
    EXPECT_THAT(diary, ElementsAre("called", "dark", "wake B", "called", "back"));
}

}  // namespace
}  // namespace nursery
