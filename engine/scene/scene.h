#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nursery {

/// A tree of scene objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return _root->name(); }
    /// The hidden parent of the top objects; use it to search the whole scene.
    SceneObject& root() const { return *_root; }

    SceneObject& Create(std::string name) const { return _root->AddChild(std::move(name)); }
    /// The object at a path like "Lamp/Cord". Throws, naming the path, when there is none.
    SceneObject& operator[](std::string_view path) const { return (*_root)[path]; }

private:
    std::unique_ptr<SceneObject> _root;
};

/// Runs code that builds objects and sets their fields, holding back every wake and enable until it is done. Then
/// all wakes run, then all enables, each in the order in which the components were added. Calls may nest.
void Wire(const std::function<void()>& wiring);

/// A recipe for an object: it is given a new, empty object to fill.
using Template = std::function<void(SceneObject&)>;

/// Makes an object from a template, under the parent or else at the top of the active scene, and then wakes it.
SceneObject& Instantiate(std::string name, const Template& fill, Ref<SceneObject> parent = nullptr);

}  // namespace nursery
