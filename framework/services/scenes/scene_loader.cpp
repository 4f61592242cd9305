#include "framework/services/scenes/scene_loader.h"

#include "engine/core/immortal.h"

namespace nursery {
namespace {

struct SceneChanges {
    SceneChanges() {
        SceneManager::OnActiveChanged() += [](const std::string& from, Scene& to) {
            SceneLoader::OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to.name()));
        };
    }

    Event<Scenes, Scenes> onSceneLoaded;
};

}  // namespace

Ref<TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, LoadMode) {
    return SwitchToScene(EnumName(target_scene), fade_duration);
}

Ref<TransitionHandler> SceneLoader::SwitchToScene(Scenes target_scene, TransitionMethod transition_type,
                                                  float fade_duration, LoadMode) {
    return SwitchToScene(EnumName(target_scene), transition_type, fade_duration);
}

Scenes SceneLoader::GetCurrentScene() {
    return Utils::ToEnum<Scenes>(GetCurrentSceneName());
}

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    return Immortal<SceneChanges>().onSceneLoaded;
}

}  // namespace nursery
