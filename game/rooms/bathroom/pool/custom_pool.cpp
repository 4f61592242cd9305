/*
 * Keeps copies of a template in a queue: they are taken from the front and rejoin at the back when
 * they raise their event. `Initialize` must run before anything is taken, as it sets the parent
 * for new copies. `PoolManager` looks up one of several such pools by name.
 */
#include "game/rooms/bathroom/pool/custom_pool.h"

#include <algorithm>

namespace nursery::CustomPool {

void Pool::Initialize(SceneObject& parent) {
    _poolParent = parent;
    _objectsInPool.clear();
    for (int i = 0; i < _startPoolCapacity; ++i) _objectsInPool.push_back(&CreateObject());
}

IPoolableObject& Pool::CreateObject() {
    SceneObject& copy = Instantiate(_name + std::to_string(_objectsInPool.size()), _template, _poolParent);
    copy.transform().SetPosition(Vec3(0));
    auto& object = copy.Get<IPoolableObject>();
    object.Initialize();
    // The handler keeps the pool's address, which is why the pool must not move afterwards.
    object.OnObjectReturnToPool += Bind(_poolParent, [this](IPoolableObject& back) { ReturnObjectInPool(back); });
    return object;
}

IPoolableObject& Pool::GetObjectFromPool() {
    // With a capacity of 3 and all 3 out, a fourth is made, and it joins the queue on its return.
    if (_objectsInPool.empty()) return CreateObject();
    IPoolableObject& oldest = *_objectsInPool.front();
    _objectsInPool.pop_front();
    return oldest;
}

void Pool::ReturnObjectInPool(IPoolableObject& object) {
    _objectsInPool.push_back(&object);
    object.ResetObject(*_poolParent);
}

void PoolManager::Initialize() {
    for (Pool& pool : _availablePools) pool.Initialize(*_poolContainer);
}

IPoolableObject* PoolManager::GetObjectFromPool(std::string_view objectType) {
    const auto pool = std::ranges::find(_availablePools, objectType, &Pool::Name);
    return pool == _availablePools.end() ? nullptr : &pool->GetObjectFromPool();
}

}  // namespace nursery::CustomPool
