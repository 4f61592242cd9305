#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace nursery::CustomPool {

/// A component whose object is used again and again.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;

    /// The object raises it, with itself, to go back.
    Event<IPoolableObject&> OnObjectReturnToPool;

    /// Once, when the pool has made it.
    virtual void Initialize() = 0;
    /// Puts it away.
    virtual void ResetObject(SceneObject& poolParent) = 0;
    virtual void ReturnToPool() = 0;
};

/// Copies of one template. It is filled ahead, grows when it runs dry and never shrinks. Once initialized it must stay
/// where it is for as long as its objects are in use.
class Pool {
public:
    // Set by the scene.
    std::string _name;
    /// Adds an `IPoolableObject`, and leaves the object inactive.
    Template _template;
    int _startPoolCapacity = 0;

    const std::string& Name() const { return _name; }
    /// The objects are made under that parent.
    void Initialize(SceneObject& parent);
    /// The one that has waited longest, or a new one.
    IPoolableObject& GetObjectFromPool();
    void ReturnObjectInPool(IPoolableObject& object);

private:
    IPoolableObject& CreateObject();

    Ref<SceneObject> _poolParent;
    std::deque<IPoolableObject*> _objectsInPool;
};

/// Several pools, by name.
class PoolManager final : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> _poolContainer;
    std::vector<Pool> _availablePools;

    void Initialize();
    /// Null when no pool has that name.
    IPoolableObject* GetObjectFromPool(std::string_view objectType);
};

}  // namespace nursery::CustomPool
