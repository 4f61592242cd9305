/*
 * Describes the start scene: its art, a sheet to preload and a wiring function that adds nothing
 * but a camera.
 */
#include "framework/core/startup/init_scene.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/scenes/scene_names.h"

namespace nursery {

namespace {

void WireInitScene(Scene& scene) {
    scene.Create("Main Camera").Add<Camera>();
}

}  // namespace

SceneDefinition InitScene() {
    return {.name = zero_scene, .art = {"scenes/init"}, .wire = WireInitScene, .preload = {"sheets/fade_screen"}};
}

}  // namespace nursery
