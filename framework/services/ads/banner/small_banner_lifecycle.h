/*
 * Replaces the default lifecycle at start-up with one that has a list of banner-free scenes and a
 * map of positions by scene. The base class asks both hooks when it restores the banner, and its
 * overrides are tested before either.
 */
#pragma once

#include <map>

#include "framework/core/scenes/scene_names.h"
#include "framework/core/startup/awake_static.h"
#include "framework/services/ads/banner/banner_lifecycle.h"
#include "framework/services/scenes/scene_sets.h"

namespace nursery {

/// The game's rule: no banner in the house or on the rating dialogue.
class SmallBannerLifecycle final : public SmallBannerAdLifecycle {
public:
    /// Start-up hook.
    static void StaticAwake() {
        AwakeStatic::Done();
        TakeOver(std::make_unique<SmallBannerLifecycle>());
    }

    SceneNames not_allowed_scenes = NamesOf({Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::NewSelectionMenu});
    std::map<std::string, BannerPosition> position_override_scenes;

private:
    // Only the scene's rule: after Show() the banner may appear even on a listed scene.
    bool IsVisibleOnScene(const std::string& scene) const override { return !not_allowed_scenes.contains(scene); }

    // A scene missing from the map takes the base position, BottomCenter; the map starts empty, so
    // at first that is every scene.
    BannerPosition GetPositionOnScene(const std::string& scene) const override {
        const auto found = position_override_scenes.find(scene);
        return found != position_override_scenes.end() ? found->second
                                                       : SmallBannerAdLifecycle::GetPositionOnScene(scene);
    }
};

}  // namespace nursery
