#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/state/utils/singleton.h"

namespace nursery {

/// Hidden copies of registered templates, made ahead of time. Activate what you take, and deactivate it to give it
/// back. An unknown template is a logged error.
class Pool final : public Singleton<Pool> {
public:
    static constexpr int kCopiesToPreload = 400;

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
    struct Shelf {
        Ref<SceneObject> storage;
        std::vector<Ref<SceneObject>> copies;
    };

    void OnEnable() override { Init(); }

    std::map<std::string, Shelf> Objects;
};

}  // namespace nursery
