#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/state/utils/singleton.h"

namespace nursery {

/// Hidden copies of registered templates, made ahead of time. Activate what you take, and deactivate it to give it
/// back. An unknown template is a logged error.
class Pool final : public Singleton<Pool> {
public:
    static constexpr int kCopiesToPreload = 400;

    /// The copies of each template, under the template's name. There are only a few names, so they are looked
    /// through in order.
    struct SerializableDictionary {
        struct DictionaryItem {
            std::string Key;
            std::vector<Ref<SceneObject>> Value;
            /// "Storage_" and the name: the object that holds the copies.
            Ref<SceneObject> storage;
        };

        std::vector<DictionaryItem> Items;

        /// The first item of that name, or null.
        DictionaryItem* Find(std::string_view key);
        bool ContainsKey(std::string_view key) const;
        /// Appends an item even if there is one of that name already.
        DictionaryItem& Add(std::string key, std::vector<Ref<SceneObject>> value);
    };

    // Set by the scene.
    std::vector<std::string> PrefabsToLoad;

    /// Fills the pool anew. It runs whenever the pool is activated.
    void Init();
    void DestroyPool();
    void Add(const std::string& type, int count);
    /// Makes one inactive copy.
    Ref<SceneObject> LoadObject(const std::string& type, SceneObject& storage);
    /// The first inactive copy. When all are in use, a new one that the pool does not list.
    Ref<SceneObject> GetObject(const std::string& type);

private:
    void OnEnable() override { Init(); }

    SerializableDictionary Objects;
};

}  // namespace nursery
