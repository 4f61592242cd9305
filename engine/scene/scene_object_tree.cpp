// The half of `SceneObject` that deals with parents, children and their order.

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace nursery {
namespace {

// One flag serves all scenes, because the numbering runs through them in a single sequence.
// Removing an object need not set it: the others keep their relative order, with a gap.
bool isTreeOrderStale = true;

}  // namespace

SceneObject& SceneObject::AddChild(std::string name) {
    isTreeOrderStale = true;
    return *_children.emplace_back(new SceneObject(std::move(name), this));
}

// Needs a parent, and leaves `_parent` pointing at it, which `SetSiblingIndex` relies on. Whoever
// drops the result destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    MoveUnder(parent ? *parent : scene().root(), keep);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (&parent == _parent || _isDying) return;
    // Checked before anything is touched, so a refused move leaves the tree as it was. A cycle
    // would make the walks up and down endless.
    if (parent.IsWithin(*this)) throw std::invalid_argument(fmt::format("\"{}\" cannot be its own child", Path()));
    // The world pose is worked out through the parent, so it must be read before `_parent`
    // changes.
    const Vec3 position = _transform.Position();
    const Vec2 scale = _transform.WorldScale();
    const float rotation = _transform.Rotation();

    parent._children.push_back(Detach());
    _parent = &parent;
    isTreeOrderStale = true;
    // Needed for `Keep::LocalPose`, where no setter runs although the world pose now derives from
    // another parent.
    _transform.MarkStale();
    if (keep == Keep::WorldPose) {
        _transform.SetPosition(position);
        _transform.SetWorldScale(scale);
        _transform.SetRotation(rotation);
    }
    // This walks a collected list, not the tree itself, so a callback may add or move objects.
    // Activity is refreshed only afterwards, as the new parent may differ from the old one in
    // being active.
    for (const auto& component : AllInChildren<Component>()) {
        component->Guarded("OnParentChanged", [&] { component->OnParentChanged(); });
    }
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", Path(), index));
    return *_children[static_cast<std::size_t>(index)];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

SceneObject& SceneObject::operator[](std::string_view path) const {
    SceneObject* found = FindChild(path);
    if (!found) throw std::out_of_range(fmt::format(R"(There is no "{}" in "{}")", path, Path()));
    return *found;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        // For "Cord/Handle" this compares "Cord" and searches that child for "Handle". Where
        // several siblings are called "Cord", one without a "Handle" does not end the search.
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        // A child's whole subtree comes before its next sibling, so a deep match under the first
        // child wins over a direct second child.
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The index counts places after the removal. Moving A in A, B, C to 2 gives B, C, A;
    // `SetAsLastSibling` passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    isTreeOrderStale = true;
}

int SceneObject::TreeOrder() const {
    if (std::exchange(isTreeOrderStale, false)) {
        int next = 0;
        for (const auto& scene : SceneManager::Loaded()) scene->root().NumberTree(next);
        // Numbered last, so persistent objects come after those of all loaded scenes.
        SceneManager::Persistent().root().NumberTree(next);
    }
    return _treeOrder;
}

void SceneObject::NumberTree(int& next) const {
    // A parent takes its number before its children: a root with children A and B, where A has one
    // child, gives root 0, A 1, A's child 2, B 3.
    _treeOrder = next++;
    for (const auto& child : _children) child->NumberTree(next);
}

}  // namespace nursery
