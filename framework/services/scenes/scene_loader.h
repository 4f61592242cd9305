#pragma once

#include <optional>

#include "framework/core/scenes/scene_loader_base.h"
#include "framework/services/ads/ad_kinds.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

/// The scene loader, in terms of `Scenes`.
class SceneLoader : public SceneLoaderBase {
public:
    using SceneLoaderBase::SwitchToScene;

    static Ref<TransitionHandler> SwitchToScene(Scenes target_scene, float fade_duration = -1,
                                                LoadMode = LoadMode::Single);
    static Ref<TransitionHandler> SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                float fade_duration = -1, LoadMode = LoadMode::Single);

    /// Fades out and in without leaving the scene, with an interstitial in the dark if one is ready.
    static Ref<TransitionHandler> SimulateTransition(Action on_screen_obscured, bool show_ads = true,
                                                     float override_duration = -1);
    /// Until the end of the scene.
    static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                       BannerPosition pos = BannerPosition::Undefined);

    /// `Scenes::None` in a scene that is not listed there.
    static Scenes GetCurrentScene();
    /// Raised with the old and the new scene whenever the active one changes.
    static Event<Scenes, Scenes>& OnSceneLoaded();
};

}  // namespace nursery
