/*
 * Listens for the back key from `OnEnable` to `OnDisable` and then switches scene, unless a switch
 * is already loading.
 */
#include "framework/services/scenes/switch_back_to_scene.h"

#include "framework/core/screen/key_listener.h"
#include "framework/services/scenes/scene_loader.h"

namespace nursery {

void SwitchBackToScene::Action() {
    if (SceneLoader::IsLoadingLevel()) return;  // The back key pressed again on the way.
    SceneLoader::SwitchToScene(sceneName.empty() ? EnumName(target_scene) : sceneName);
}

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape, Bind(this, &SwitchBackToScene::ProcessKey));
}

void SwitchBackToScene::OnDisable() {
    // The binding must name the same object and method as in `OnEnable`, or the handler stays
    // subscribed.
    KeyListener::OnKeyPressed() -= Bind(this, &SwitchBackToScene::ProcessKey);
}

void SwitchBackToScene::ProcessKey(Key key) {
    if (key == Key::Escape) Action();
}

}  // namespace nursery
