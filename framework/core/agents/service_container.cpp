/*
 * Makes the service object and its overlay canvas on demand and places new panels and services
 * under them. Both are held by references that turn false once the object is gone, so the next use
 * makes a new one.
 */
#include "framework/core/agents/service_container.h"

#include "engine/scene/scene_manager.h"
#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

namespace {

Ref<SceneObject> containerObject;
Ref<RectTransform> canvas_container;

}  // namespace

SceneObject& ServiceContainer::container() {
    if (!containerObject) containerObject = SceneManager::Persistent().Create("ServiceContainer");
    return *containerObject;
}

SceneObject& ServiceContainer::CanvasObject() {
    return canvas().object();
}

RectTransform& ServiceContainer::canvas() {
    if (!canvas_container) {
        SceneObject& made =
            CanvasConstructor::CreateCanvas("ServiceCanvas", RenderMode::Overlay, kCanvasOrder).object();
        // Under the persistent container the canvas outlives scene loads as well.
        made.SetParent(container(), Keep::LocalPose);
        canvas_container = made.Get<RectTransform>();
    }
    return *canvas_container;
}

SceneObject& ServiceContainer::InstantiateUI(std::string name, const Template& fill, bool placeFirst) {
    SceneObject& panel = nursery::Instantiate(std::move(name), fill, CanvasObject());
    if (placeFirst) panel.SetAsFirstSibling();
    return panel;
}

SceneObject& ServiceContainer::Instantiate(std::string name, const Template& fill) {
    // The qualifier is needed: inside the class, the member `Instantiate` hides the free function.
    return nursery::Instantiate(std::move(name), fill, container());
}

}  // namespace nursery
