#pragma once

#include <chrono>

#include "engine/scene/scene.h"
#include "engine/scene/scene_definition.h"

namespace nursery {

enum class LoadMode { Single, Additive };

/// A load or unload under way. A routine can await the pointer to it.
class SceneOperation {
public:
    /// Where the progress of a load rests while it waits to be activated.
    static constexpr float kReadyProgress = 0.9f;

    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1; }

    /// While false, a load that is ready waits.
    bool allowActivation = true;
    Event<> OnCompleted;

private:
    friend class SceneManager;

    float _progress = 0;
    const SceneDefinition* _definition = nullptr;
    LoadMode _mode = LoadMode::Single;
    std::unique_ptr<ISceneArt> _art;
    Ref<Scene> _toUnload;
    /// Built, and waiting for its art to be showable.
    bool _isBuilt = false;
    Ref<Scene> _built;
    std::chrono::steady_clock::time_point _waitingToShowSince;
};

/// Knows every scene of the game, and loads and unloads them between frames.
class SceneManager {
public:
    /// The order of registration gives the scenes their indices. A name registered again gets the new definition.
    static void Register(SceneDefinition definition);
    static void SetArtLoader(SceneArtLoader loader, SceneArtPrefetcher prefetcher = nullptr);
    static std::vector<std::string> RegisteredNames();
    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    static bool CanLoad(std::string_view name) { return IndexOf(name) >= 0; }

    /// Null for an unknown name. The scene wakes at the start of a later frame, after its progress has been seen at
    /// `kReadyProgress`. A single load first destroys all other scenes and makes the new one active.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Lets the scene's art start decoding while the screen still shows another, as it fades. A later load of that
    /// scene goes quicker; a load of another lets it go. Unknown names are ignored.
    static void Prefetch(std::string_view name);
    /// Whether a scene has been built but waits, under the loading screen, for the pictures in the view that it opens
    /// on: the world is not drawn meanwhile, which would fetch them in the frame.
    static bool IsWaitingToShow();
    /// Null when the scene is gone already or is the only one.
    static std::shared_ptr<SceneOperation> UnloadAsync(Ref<Scene> scene);
    /// A single load without waiting. Only for start-up and tests, outside any frame. Throws for an unknown name.
    static Scene& LoadNow(std::string_view name);
    /// Adds a scene with nothing in it, without making it active.
    static Scene& CreateEmpty(std::string name);

    /// Where new objects go. Before the first scene it is the persistent one.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Holds the objects that survive scene loads.
    static Scene& Persistent();
    /// In the order they came; without the persistent scene.
    static const std::vector<Ref<Scene>>& Loaded();
    static Scene* FindLoaded(std::string_view name);

    /// Every component of that type in every scene. It walks them all, so it is not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        auto all = Persistent().root().AllInChildren<T>(search);
        for (const auto& scene : Loaded()) {
            const auto found = scene->root().template AllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    /// The first active object of that name in any scene, or null.
    static SceneObject* FindObject(std::string_view name);

    /// Raised after the scene's wakes and enables, before its starts.
    static Event<Scene&, LoadMode>& OnLoaded();
    /// Raised with the name of a scene that is gone.
    static Event<const std::string&>& OnUnloaded();
    /// Raised with the name of the scene that was active, and the one that is.
    static Event<const std::string&, Scene&>& OnActiveChanged();

    /// For the frame loop: moves the operations on.
    static void Advance();

private:
    static void Advance(SceneOperation& operation);
    static bool IsShowable(SceneOperation& operation);
    static Scene& Activate(const SceneDefinition& definition, LoadMode mode, std::unique_ptr<ISceneArt> art);
    static void Unload(Scene& scene);
};

}  // namespace nursery
