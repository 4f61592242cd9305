#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace nursery {

class RectTransform;

/// The object that carries the framework's services across scene loads, and the overlay canvas of its panels. Both
/// are made when first needed.
class ServiceContainer {
public:
    /// Above every canvas of a scene, and one below the highest order.
    static constexpr int kCanvasOrder = 32766;

    static SceneObject& container();
    static RectTransform& canvas();

    static SceneObject& Instantiate(std::string name, const Template& fill);
    /// The new panel is drawn above the others, or beneath them with `placeFirst`.
    static SceneObject& InstantiateUI(std::string name, const Template& fill, bool placeFirst = false);

    template <class T>
    static T& AddComponent() {
        return container().Add<T>();
    }

    template <class T>
    static T& AddComponentUI() {
        return CanvasObject().Add<T>();
    }

private:
    static SceneObject& CanvasObject();
};

}  // namespace nursery
