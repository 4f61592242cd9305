#include "framework/core/agents/service_container.h"

#include "engine/scene/scene_manager.h"

namespace nursery {

namespace {

Ref<SceneObject> containerObject;

}  // namespace

SceneObject& ServiceContainer::container() {
    if (!containerObject) containerObject = SceneManager::Persistent().Create("ServiceContainer");
    return *containerObject;
}

SceneObject& ServiceContainer::Instantiate(std::string name, const Template& fill) {
    return nursery::Instantiate(std::move(name), fill, container());
}

}  // namespace nursery
