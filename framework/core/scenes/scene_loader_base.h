#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/events/safe_event.h"
#include "framework/core/loadables/loadable_queue.h"
#include "framework/core/offers/scene_offers.h"
#include "framework/core/scenes/transition_handler.h"
#include "framework/core/settings/quv_settings_data.h"

namespace nursery {

/// Every change of scene goes through here, one transition at a time. A transition darkens the screen, tries the
/// offers, waits for the loadables, loads its scene and brightens the screen again.
///
/// A switch answers with the running transition: the new one, or, after a logged refusal, the one that was running
/// already, or none. It starts in the next frame, so it can still be adjusted. A negative duration means the settings'.
class SceneLoaderBase : public SceneOffers, public LoadableQueue {
public:
    /// The load mode makes no difference.
    static Ref<TransitionHandler> SwitchToScene(std::string target_scene, float fade_duration = -1,
                                                LoadMode = LoadMode::Single);
    static Ref<TransitionHandler> SwitchToScene(std::string target_scene, TransitionMethod transition_type,
                                                float fade_duration, LoadMode = LoadMode::Single);
    /// Unloads the present scene before the offers run.
    static Ref<TransitionHandler> SwitchViaEmpty(std::string target_scene);
    static Ref<TransitionHandler> SwithToFirstScene() { return SwitchToScene(first_scene()); }

    /// Only fades. `show_ads`, if any, is called in the dark and must end by setting the full-screen ad invisible.
    /// Despite its name, `on_screen_obscured` runs just after the fade back has begun.
    static Ref<TransitionHandler> SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                     float override_duration = -1);
    /// Only fades, but tries the offers as if a scene of that name were being left.
    static Ref<TransitionHandler> SimulateTransition(std::string name, Action on_screen_obscured,
                                                     float override_duration = -1);

    static Ref<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler);

    /// True from the accepted switch until the fade back begins.
    static bool IsLoadingLevel() { return static_cast<bool>(GetTransitionHandler()); }
    static Ref<TransitionHandler> GetTransitionHandler();

    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    /// The current scene while no transition runs.
    static std::string GetTargetSceneName();
    /// Redirects the running transition; an error when there is none.
    static void SetTargetScene(std::string scene);
    /// In any letter case. The start-up scene also answers to "None".
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view /*scene_name*/) { return false; }

    static std::string first_scene();
    static float transition_duration();

    /// The screen has become fully dark, and the offers have not run yet.
    static SafeEvent<>& OnScreenObscured();
    /// From 0 to 1. A listener that throws is logged and ends that delivery.
    static Event<float>& OnLoadProgressChange();

    /// Start-up hook: leaves the start-up scene for the first one.
    static void StaticAwake();

    // For transitions.
    static void ScreenObscured();
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();

private:
    static FadeType GetFadeType();
};

}  // namespace nursery
