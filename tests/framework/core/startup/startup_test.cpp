/*
 * Runs the whole game in most tests, from the first scene to the menu, and checks what start-up,
 * services, pausing and the back key do on the way. Constructing Game starts the run, so settings,
 * switches and hooks that should affect start-up are put in place before it. Time then moves only
 * through calls on the game such as Wait and Step, and each check looks at the state left by the
 * frames so far. Listeners that capture locals by reference must not be called once their test has
 * ended.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/platform/scripted_device.h"
#include "engine/tween/tween.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/agents/service_container.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/screen/key_listener.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/startup/awake_static.h"
#include "framework/core/startup/startup_hooks.h"
#include "tests/harness/game.h"
#include "tests/support/expected_log.h"
#include "tests/support/load_watch.h"

namespace nursery {
namespace {

// Waits for the menu to be the current scene and then one second more, because the fade screen may
// still be up when the scene changes; callers expect it gone.
void Settle(Game& game) {
    game.WaitUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }, "the menu");
    game.Wait(1);
}

TEST(Startup, TheGameFadesFromTheInitSceneToTheMenuWithItsTextsLoaded) {
    QuvSettings::settings().splash_video_path = "splash.mp4";
    Game game;
    EXPECT_THAT(ScriptedDevice::Current().playedMovies, testing::ElementsAre("splash.mp4"));
    // After 0.3 seconds the fade screen is up but the scene has not changed yet.
    game.Wait(0.3f);
    game.Look("fading");
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
    EXPECT_TRUE(game.IsActive("FadeScreen"));

    // Filled in by the callback at the moment a scene loads. Reading the language after Settle
    // would not show whether the texts were there before the menu's objects needed them.
    Language textsAtWake = Language::None;
    const LoadWatch watch([&](const Scene&) { textsAtWake = LocalizationManager::loaded_text_lang(); });
    Settle(game);
    EXPECT_EQ(textsAtWake, Language::English);
    EXPECT_FALSE(game.IsActive("FadeScreen"));
}

TEST(Startup, TheSwitchStopsHooksThatAskAndAFailingHookStopsNoOther) {
    // Reading the settings also sets AwakeStatic::enabled, so it is done first; a first read after
    // the next line could undo it.
    QuvSettings::settings();
    AwakeStatic::enabled = false;
    // Static, so that the hook needs no capture and cannot hold a reference to a local that has
    // gone.
    static bool hasRun = false;
    StartupHooks::Add(StartupWave::AfterFirstScene, "Bad", [] { throw std::runtime_error("no"); });
    StartupHooks::Add(StartupWave::AfterFirstScene, "Good", [] { hasRun = true; });
    // The line is made of the hook's name, the exception's type and its message.
    const ExpectedLog failure("Bad std::runtime_error - no");
    const ExpectedLog skip("SceneLoaderBase.StaticAwake is skipped by Quv Settings.");
    Game game;
    game.Wait(2);
    EXPECT_TRUE(hasRun);
    // With the scene loader's hook skipped nothing leads on to the menu, and the localization has
    // no storage either.
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
    EXPECT_EQ(LocalizationManager::storage(), nullptr);
}

TEST(Startup, AServiceIsSingleEvenDuringWiringAndComesBackWithItsContainer) {
    struct Service final : AgentObject<Service> {};
    Game game;
    // Both calls must give the same object although it is first asked for in the middle of wiring,
    // when a second one could easily be made.
    Wire([] { EXPECT_EQ(&Service::CheckAgent(), &Service::CheckAgent()); });
    const Ref first = Service::Instance();
    SceneObject& copy = SceneManager::Active().Create("Copy");
    // A second Service on another object removes itself within a step, and the first stays the
    // instance.
    copy.Add<Service>();
    const ExpectedLog refusal("It is impossible to destroy a service container!");
    // Destroying the container through a service is refused and logged. The container's own
    // Destroy further down does work.
    Service::Destroy(ServiceContainer::container());
    game.Step();
    EXPECT_EQ(copy.Find<Service>(), nullptr);
    EXPECT_TRUE(first && first == Service::Instance());

    ServiceContainer::container().Destroy();
    game.Step();
    // Instance() only looks and may come back empty, whereas CheckAgent() makes the service again,
    // on a new container.
    EXPECT_FALSE(Service::Instance());
    EXPECT_EQ(Service::CheckAgent().object().name(), "ServiceContainer");
}

TEST(Pausing, TheSystemIsObeyedUnlessTheGameHoldsThePauseOrAnAdShows) {
    Game game;
    // System pause and resume give true, false. The game's own pause gives true, and the system's
    // pause and resume under it give nothing. TogglePause gives false, and the system's pause
    // during an ad again gives nothing.
    std::vector<bool> changes;
    PauseManager::OnPause() += Unowned([&](bool isPaused) { changes.push_back(isPaused); });
    game.Pause();
    EXPECT_TRUE(AudioListener::IsPaused());
    game.Resume();

    PauseManager::SetPause(true);
    game.Pause();
    game.Resume();
    EXPECT_TRUE(PauseManager::IsPaused());
    PauseManager::TogglePause();

    AdsInterop::SetFullscreenAdVisible(true);
    game.Pause();
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true, false));
}

TEST(Pausing, ItHoldsTheClockAndResumesOnlyTheTweensThatItStopped) {
    Game game;
    // Unscaled, so a time scale of 0 would not hold it: in the two seconds below this one-second
    // timer would run out unless the pause stopped it too.
    const Tween playing = Tween::Timer(1).Unscaled();
    const Tween resting = Tween::Timer(1);
    // Paused before the game is, so resuming must leave it alone. Resuming every tween would wake
    // it.
    resting.Pause();
    PauseManager::SetPause(true);
    // A scale asked for during a pause does not start the clock: it still reads 0 two seconds
    // later and becomes 1 on resuming.
    Time::SetScale(1);
    game.Wait(2);
    EXPECT_EQ(Time::Scale(), 0);
    PauseManager::SetPause(false);
    game.Wait(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_FALSE(resting.IsPlaying());
}

TEST(BackKey, ItIsHeardOnceAndNotDuringATransition) {
    Game game;
    int presses = 0;
    // Kept in a variable because the same callback is needed again to unsubscribe. AddKey puts it
    // on OnKeyPressed, and it is taken off there.
    const Callback<Key> count = Unowned([&] { ++presses; });
    KeyListener::AddKey(Key::Escape, count);
    game.Wait(0.1f);
    // Pressed 0.1 seconds in, while the game is still on its way to the menu, so it must not
    // count. Of the three presses only the second one does.
    game.Back();
    Settle(game);
    EXPECT_EQ(presses, 0);
    game.Back();
    game.Wait(0.1f);
    KeyListener::OnKeyPressed() -= count;
    game.Back();
    game.Wait(0.1f);
    EXPECT_EQ(presses, 1);
}

TEST(BackKey, AListenerMayStopTheNextKeyAndTheNextListenerInMidWalk) {
    Game game;
    Settle(game);
    std::vector<Key> heard;
    int lateCalls = 0;
    const Callback<Key> late = Unowned([&] { ++lateCalls; });
    // Added for Enter, yet it hears Escape as well, since a listener is told of any key that is
    // being watched. On that first call it drops Enter and takes `late` off the list before its
    // turn comes.
    const Callback<Key> first = Unowned([&](Key key) {
        heard.push_back(key);
        KeyListener::RemoveKey(Key::Enter);
        KeyListener::OnKeyPressed() -= late;
    });
    KeyListener::AddKey(Key::Enter, first);
    KeyListener::OnKeyPressed() += late;

    // Both in one frame: the walk over the keys is still to come to Enter when the first listener drops it.
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::Enter, true);
    game.Wait(0.1f);
    Input::PostKey(Key::Escape, false);
    Input::PostKey(Key::Enter, false);
    game.Wait(0.1f);

    EXPECT_THAT(heard, testing::ElementsAre(Key::Escape));
    EXPECT_EQ(lateCalls, 0);
    // The callback refers to locals of this test, so it must be off the list before they go.
    KeyListener::OnKeyPressed() -= first;
}

}  // namespace
}  // namespace nursery
