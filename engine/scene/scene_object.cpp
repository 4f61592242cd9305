/*
 * Builds and tears down tree nodes and keeps their activity in step with the tree. An object
 * counts as active only if its own switch and its ancestors' are on; that result is cached in each
 * node, so a change has to be spread downwards. `SpreadActivity` updates the caches and gathers
 * the touched components, and `Lifecycle` then brings them in line.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)), _isActiveInHierarchy(!parent || parent->_isActiveInHierarchy), _parent(parent) {}

SceneObject::~SceneObject() {
    // One at a time, so that a destructor which looks at the tree finds it whole.
    while (!_children.empty()) _children.back()->Detach();
    // Children go first, then components from the last added to the first. Each leaves the list
    // before its destructor runs, so a search from there cannot find it half destroyed.
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

void SceneObject::SetLayer(std::string_view layerName) {
    _layer = LayerIndex(layerName);
}

std::string SceneObject::Path() const {
    return parent() ? parent()->Path() + "/" + _name : _name;
}

Scene& SceneObject::scene() const {
    return _parent ? _parent->scene() : *_scene;
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The list's memory is handed on from call to call, so that a blinking eye allocates nothing.
    static std::vector<Ref<Component>> spare;
    // Should `Reconcile` lead back here, the nested call finds the spare empty and fills a list of
    // its own.
    std::vector<Ref<Component>> affected = std::exchange(spare, {});
    SpreadActivity(affected);
    Lifecycle::Reconcile(affected);
    affected.clear();
    spare = std::move(affected);
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool isActive = _isActiveSelf && !_isDying && (!_parent || _parent->_isActiveInHierarchy);
    // An unchanged result ends the descent, since nothing below can change either. Switching on a
    // child of an inactive parent stops here, with nothing gathered.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) {
        if (!isActive) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(SceneManager::Persistent().root(), Keep::WorldPose);
}

void SceneObject::Adopt(Component* component) {
    // Ownership and the back pointer must be in place before `Welcome`, which gets only the
    // component.
    _components.emplace_back(component);
    component->_object = this;
    Lifecycle::Welcome(*component);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

}  // namespace nursery
