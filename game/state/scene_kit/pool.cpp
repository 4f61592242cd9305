/*
 * Keeps inactive copies of templates, grouped by template name under storage objects. Init clears
 * the pool and refills it through Add, which makes each copy with LoadObject. GetObject hands out
 * copies, and a copy's own active flag is the only record of whether it is in use.
 */
#include "game/state/scene_kit/pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/agents/templates.h"

namespace nursery {

// The pointer leads into `Items`, so it holds only until an item is added.
Pool::SerializableDictionary::DictionaryItem* Pool::SerializableDictionary::Find(std::string_view key) {
    const auto item = std::ranges::find(Items, key, &DictionaryItem::Key);
    return item == Items.end() ? nullptr : &*item;
}

bool Pool::SerializableDictionary::ContainsKey(std::string_view key) const {
    return std::ranges::find(Items, key, &DictionaryItem::Key) != Items.end();
}

Pool::SerializableDictionary::DictionaryItem& Pool::SerializableDictionary::Add(std::string key,
                                                                                std::vector<Ref<SceneObject>> value) {
    return Items.emplace_back(DictionaryItem{.Key = std::move(key), .Value = std::move(value)});
}

void Pool::Init() {
    DestroyPool();
    for (const std::string& type : PrefabsToLoad) Guarded("preloading", [&] { Add(type, kCopiesToPreload); });
}

void Pool::DestroyPool() {
    // The list is emptied before the first copy is destroyed. The loop keeps the exchanged value
    // alive, since it is bound to a member of it.
    for (const auto& item : std::exchange(Objects, {}).Items) {
        for (const Ref<SceneObject>& copy : item.Value) {
            if (copy) copy->Destroy();
        }
    }
    for (const Ref<SceneObject>& storage : object().Children()) storage->Destroy();
}

void Pool::Add(const std::string& type, int count) {
    if (!Objects.ContainsKey(type)) Objects.Add(type, {});
    // Looked up after the item may have been added, because adding can move the others. Repeated
    // calls for one type add to the same item.
    auto& item = *Objects.Find(type);
    if (!item.storage) item.storage = object().AddChild("Storage_" + type);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = LoadObject(type, *item.storage);
        // An unknown template is thus logged once, not once for each of the copies asked for.
        if (!copy) return;
        item.Value.push_back(copy);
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
    const auto* item = Objects.Find(type);
    if (!item) {
        Log::Error("The pool holds no \"{}\"", type);
        return nullptr;
    }
    for (const Ref<SceneObject>& copy : item->Value) {
        // The copy is returned still inactive: a second call before it is activated gives the same
        // one.
        if (copy && !copy->IsActiveSelf()) return copy;
    }
    return LoadObject(type, *item->storage);
}

}  // namespace nursery
