#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace nursery {

class Component;
class Scene;

/// What becomes of an object's pose when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at objects that are not active.
enum class Search { All, ActiveOnly };

/// A named node of a scene's tree. It owns its components and its children. Made by `Scene::Create` or `AddChild`.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(std::string_view layerName);
    /// The names from the top of the scene down, as in "Lamp/Cord".
    std::string Path() const;

    Transform& transform() const { return _transform; }
    Scene& scene() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Wakes, enables or disables the components here and below before it returns, unless wiring is under way.
    void SetActive(bool isActive);

    /// Destroys the object and all below it at the end of this frame, or of the frame `delay` scaled seconds on.
    void Destroy(float delay = 0);
    /// Moves the object out of its scene, so that it survives scene loads.
    void KeepAcrossScenes();

    // The tree.

    /// Null for an object at the top of its scene.
    SceneObject* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// An empty parent means the top of the object's scene. The object becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    SceneObject& AddChild(std::string name);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;

    /// The object at a path like "Cord/Handle" below this one. Throws, naming the path, when there is none.
    SceneObject& operator[](std::string_view path) const;
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name at any depth.
    SceneObject* FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    /// The object's place in a walk of all scenes, parents before children. It breaks ties in drawing and touching.
    int TreeOrder() const;

    // Components. `T` may be a base class or an interface.

    /// On an active object the component wakes before this returns, unless wiring is under way.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws, naming the object and the type, when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// Looks here first, then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Looks here first, then downwards, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::All) const {
        if (search == Search::ActiveOnly && !_isActiveInHierarchy) return nullptr;
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindInChildren<T>(search);
        return found;
    }

    /// Visits this object's components of that type in order, without allocating. The visitor may add components.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i].get())) visit(*match);
        }
    }

    /// All of that type here and below, depth first.
    template <class T>
    std::vector<Ref<T>> AllInChildren(Search search = Search::All) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;

    SceneObject(std::string name, SceneObject* parent);

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        if (search == Search::ActiveOnly && !_isActiveInHierarchy) return;
        ForEach<T>([&found](T& match) { found.emplace_back(match); });
        for (const auto& child : _children) child->Collect(found, search);
    }

    void Adopt(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void NumberTree(int& next) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    mutable int _treeOrder = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDying = false;
    Scene* _scene = nullptr;  // Only on a scene's hidden root.
    SceneObject* _parent;
    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace nursery
