#include "game/state/scene_kit/pool.h"

#include "engine/core/log.h"
#include "framework/core/agents/templates.h"

namespace nursery {

void Pool::Init() {
    DestroyPool();
    for (const std::string& type : PrefabsToLoad) Guarded("preloading", [&] { Add(type, kCopiesToPreload); });
}

void Pool::DestroyPool() {
    for (const auto& [type, shelf] : std::exchange(Objects, {})) {
        for (const Ref<SceneObject>& copy : shelf.copies) {
            if (copy) copy->Destroy();
        }
    }
    for (const Ref<SceneObject>& storage : object().Children()) storage->Destroy();
}

void Pool::Add(const std::string& type, int count) {
    Shelf& shelf = Objects[type];
    if (!shelf.storage) shelf.storage = object().AddChild("Storage_" + type);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = LoadObject(type, *shelf.storage);
        if (!copy) return;
        shelf.copies.push_back(copy);
    }
}

Ref<SceneObject> Pool::LoadObject(const std::string& type, SceneObject& storage) {
    const Template fill = Templates::Find(type);
    if (!fill) {
        Log::Error("There is no template \"{}\" to pool", type);
        return nullptr;
    }
    SceneObject& copy = Instantiate(type, fill, storage);
    copy.SetActive(false);
    return copy;
}

Ref<SceneObject> Pool::GetObject(const std::string& type) {
    const auto shelf = Objects.find(type);
    if (shelf == Objects.end()) {
        Log::Error("The pool holds no \"{}\"", type);
        return nullptr;
    }
    for (const Ref<SceneObject>& copy : shelf->second.copies) {
        if (copy && !copy->IsActiveSelf()) return copy;
    }
    return LoadObject(type, *shelf->second.storage);
}

}  // namespace nursery
