/*
 * Creates scenes and fills them with objects, using wiring to keep hooks from seeing half-built
 * ones.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

Scene::Scene(std::string name) : _root(new SceneObject(std::move(name), nullptr)) {
    _root->_scene = this;
}

void Wire(const std::function<void()>& wiring) {
    Lifecycle::BeginWiring();
    try {
        wiring();
    } catch (...) {
        // Without this, a failed wiring would leave the depth raised and hold back every later
        // wake and enable.
        Lifecycle::EndWiring();
        throw;
    }
    Lifecycle::EndWiring();
}

SceneObject& Instantiate(std::string name, const Template& fill, Ref<SceneObject> parent) {
    SceneObject& object = (parent ? *parent : SceneManager::Active().root()).AddChild(std::move(name));
    Wire([&] { fill(object); });
    return object;
}

}  // namespace nursery
