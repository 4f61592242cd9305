/*
 * Loads and unloads scenes as queued operations, each moved on by one stage per `Advance`. A load
 * first gets its art ready, then waits for permission, then builds and wires its scene, and
 * completes once the art says it can be shown. `LoadNow` skips the queue and goes straight to
 * `Activate`. Art and event listeners run under `Guard`, so that a failure in one does not break
 * off the operation.
 */
#include "engine/scene/scene_manager.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/immortal.h"
#include "engine/platform/screen.h"
#include "engine/scene/lifecycle.h"

namespace nursery {
namespace {

// Reported while art is still on its way. It must stay below `kReadyProgress`, or `Advance` would
// take the art for ready.
constexpr float kDecodingProgress = 0.3f;
/// A scene whose pictures near its view take longer than this to arrive shows all the same, fetching them as drawn:
/// a slow disk must not keep the child on the loading screen.
constexpr auto kLongestWaitToShow = std::chrono::seconds(2);

// Members are destroyed in reverse order, so the scene goes before the art that it depends on.
struct OwnedScene {
    std::unique_ptr<ISceneArt> art;
    std::unique_ptr<Scene> scene;
};

struct SceneState {
    // A deque, since operations keep pointers to definitions, and adding at its end leaves those
    // valid.
    std::deque<SceneDefinition> definitions;
    SceneArtLoader artLoader;
    SceneArtPrefetcher artPrefetcher;
    // Kept out of `owned` and `loaded`, so a single load does not unload it.
    Scene persistent{"Persistent"};
    std::vector<OwnedScene> owned;
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    // A copy of the name, because the scene that was active may be freed by the time the change is
    // announced.
    std::string activeName;
    std::vector<std::shared_ptr<SceneOperation>> operations;
    Event<Scene&, LoadMode> onLoaded;
    Event<const std::string&> onUnloaded;
    Event<const std::string&, Scene&> onActiveChanged;
};

SceneState& State() {
    return Immortal<SceneState>();
}

const SceneDefinition* FindDefinition(std::string_view name) {
    const int index = SceneManager::IndexOf(name);
    return index < 0 ? nullptr : &State().definitions[static_cast<std::size_t>(index)];
}

std::unique_ptr<ISceneArt> BeginArt(const SceneDefinition& definition) {
    std::unique_ptr<ISceneArt> art;
    // Without a loader, or when it fails, the art stays null and the scene is made by its wiring
    // alone.
    if (State().artLoader) Guard("Loading " + definition.name + ":", [&] { art = State().artLoader(definition); });
    return art;
}

/// Art that fails is dropped, so that the load still ends.
bool IsReady(std::unique_ptr<ISceneArt>& art) {
    // Starts true, so that missing art and art that throws both count as ready.
    bool isReady = true;
    if (art && !Guard("Loading a scene:", [&] { isReady = art->Advance(); })) art.reset();
    return isReady;
}

SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // An inactive object hides everything beneath it. The search goes depth first, so a match
        // deep under the first child wins over the second child itself.
        if (!child.IsActiveSelf()) continue;
        if (SceneObject* found = child.name() == name ? &child : FindActive(child, name)) return found;
    }
    return nullptr;
}

void AnnounceActive(Scene& scene) {
    const std::string previous = std::exchange(State().activeName, scene.name());
    Guard("Changing the active scene:", [&] { State().onActiveChanged.Raise(previous, scene); });
}

}  // namespace

void SceneManager::Register(SceneDefinition definition) {
    // A known name has its definition replaced in place and keeps its index.
    const int index = IndexOf(definition.name);
    auto& definitions = State().definitions;
    (index < 0 ? definitions.emplace_back() : definitions[static_cast<std::size_t>(index)]) = std::move(definition);
}

void SceneManager::SetArtLoader(SceneArtLoader loader, SceneArtPrefetcher prefetcher) {
    State().artLoader = std::move(loader);
    State().artPrefetcher = std::move(prefetcher);
}

void SceneManager::Prefetch(std::string_view name) {
    const SceneDefinition* definition = FindDefinition(name);
    if (!definition || !State().artPrefetcher) return;
    Guard("Prefetching " + definition->name + ":", [&] { State().artPrefetcher(*definition); });
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& definition : State().definitions) names.push_back(definition.name);
    return names;
}

int SceneManager::IndexOf(std::string_view name) {
    const auto& all = State().definitions;
    const auto found = std::find_if(all.begin(), all.end(), [name](const auto& each) { return each.name == name; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    const SceneDefinition* definition = FindDefinition(name);
    if (!definition) return nullptr;
    auto operation = std::make_shared<SceneOperation>();
    operation->_definition = definition;
    operation->_mode = mode;
    operation->_art = BeginArt(*definition);
    return State().operations.emplace_back(std::move(operation));
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(Ref<Scene> scene) {
    // The last loaded scene cannot be unloaded this way: with one loaded, the size is 1 and the
    // answer is null.
    if (!scene || scene == Persistent() || Loaded().size() < 2) return nullptr;
    auto operation = std::make_shared<SceneOperation>();
    operation->_toUnload = scene;
    return State().operations.emplace_back(std::move(operation));
}

Scene& SceneManager::LoadNow(std::string_view name) {
    const SceneDefinition* definition = FindDefinition(name);
    if (!definition) throw std::out_of_range("There is no scene named " + std::string(name));
    // The art has had no time to get ready, so `Build` finishes it on the spot, and nothing waits
    // for `IsShowable`.
    return Activate(*definition, LoadMode::Single, BeginArt(*definition));
}

Scene& SceneManager::CreateEmpty(std::string name) {
    State().owned.push_back({nullptr, std::make_unique<Scene>(std::move(name))});
    return *State().loaded.emplace_back(*State().owned.back().scene);
}

void SceneManager::Advance() {
    auto& operations = State().operations;
    // By index, and only those that were there: an operation may add others, which wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = operations.size(); i < count; ++i) Advance(*operations[i]);
    std::erase_if(operations, [](const auto& operation) { return operation->IsDone(); });
}

void SceneManager::Advance(SceneOperation& operation) {
    // An operation without a definition is an unload.
    if (!operation._definition) {
        if (operation._toUnload) Unload(*operation._toUnload);
        // If the active scene was the one that went, its reference is now empty and the most
        // recently loaded scene takes over.
        if (!State().active && !Loaded().empty()) SetActive(*Loaded().back());
    } else if (operation._progress < SceneOperation::kReadyProgress) {
        // Returns even when the art is ready, so activation comes in a later `Advance` at the
        // earliest.
        operation._progress = IsReady(operation._art) ? SceneOperation::kReadyProgress : kDecodingProgress;
        return;
    } else if (operation._isBuilt) {
        if (!IsShowable(operation)) return;
    } else if (operation.allowActivation) {
        // Set before activating, so `IsWaitingToShow` already answers true to the hooks and
        // listeners that run inside `Activate`.
        operation._isBuilt = true;
        operation._built = Activate(*operation._definition, operation._mode, std::move(operation._art));
        if (!IsShowable(operation)) return;
    } else {
        return;
    }
    operation._isBuilt = false;
    // Set before the event, so listeners find the progress at 1.
    operation._progress = 1;
    Guard("Completing a scene operation:", [&] { operation.OnCompleted.Raise(); });
}

bool SceneManager::IsShowable(SceneOperation& operation) {
    const auto& owned = State().owned;
    const auto built =
        std::ranges::find(owned, operation._built.get(), [](const auto& each) { return each.scene.get(); });
    const auto now = std::chrono::steady_clock::now();
    // A zero time means that the wait has not begun; the first check starts the clock.
    if (operation._waitingToShowSince == std::chrono::steady_clock::time_point{}) operation._waitingToShowSince = now;
    // A scene that has been unloaded meanwhile, or has no art, has nothing to wait for.
    if (built == owned.end() || !built->art || now - operation._waitingToShowSince > kLongestWaitToShow) return true;
    // Stays true if the art throws, so a failure cannot keep the scene hidden.
    bool isShowable = true;
    Guard("Showing a scene:", [&] { isShowable = built->art->IsShowable(); });
    return isShowable;
}

bool SceneManager::IsWaitingToShow() {
    return std::ranges::any_of(State().operations, [](const auto& operation) { return operation->_isBuilt; });
}

Scene& SceneManager::Activate(const SceneDefinition& definition, LoadMode mode, std::unique_ptr<ISceneArt> art) {
    // `Unload` takes the scene off `Loaded`, which is what ends this loop.
    if (mode == LoadMode::Single) {
        while (!Loaded().empty()) Unload(*Loaded().back());
    }
    Scene& scene = CreateEmpty(definition.name);
    // Relies on `CreateEmpty` having just added this scene's entry at the back. The plain pointer
    // stays valid if `owned` grows during the build, as the art itself does not move.
    ISceneArt* builder = (State().owned.back().art = std::move(art)).get();
    // Set before wiring, so that `Instantiate` without a parent already builds into the new scene;
    // listeners hear of it only once the wiring is over.
    if (mode == LoadMode::Single) State().active = scene;
    Screen::LayOutAnew();
    // If building or wiring fails, the scene stays loaded with whatever it had been given by then.
    Guard("Wiring " + definition.name + ":", [&] {
        Wire([&] {
            if (builder) builder->Build(scene);
            if (definition.wire) definition.wire(scene);
        });
    });
    if (mode == LoadMode::Single) AnnounceActive(scene);
    Guard("After loading " + definition.name + ":", [&] { State().onLoaded.Raise(scene, mode); });
    Time::ForgiveHitch();
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    // Copied, since the event is raised after the scene is freed.
    const std::string name = scene.name();
    // The hooks run while the scene is whole and still listed as loaded.
    Lifecycle::Retire(scene.root());
    auto& owned = State().owned;
    std::erase(State().loaded, Ref(scene));
    const auto place = std::find_if(owned.begin(), owned.end(), [&](auto& each) { return each.scene.get() == &scene; });
    // Freed explicitly before the erase, which may move later entries over this one, art first,
    // and so free the art while its scene still lived.
    place->scene.reset();
    owned.erase(place);
    Guard("After unloading " + name + ":", [&] { State().onUnloaded.Raise(name); });
}

Scene& SceneManager::Active() {
    return State().active ? *State().active : Persistent();
}

void SceneManager::SetActive(Scene& scene) {
    // Choosing the scene that is already active announces nothing.
    if (std::exchange(State().active, scene) != Ref(scene)) AnnounceActive(scene);
}

Scene& SceneManager::Persistent() {
    return State().persistent;
}

const std::vector<Ref<Scene>>& SceneManager::Loaded() {
    return State().loaded;
}

Scene* SceneManager::FindLoaded(std::string_view name) {
    const auto found = std::find_if(Loaded().begin(), Loaded().end(), [name](auto& s) { return s->name() == name; });
    return found == Loaded().end() ? nullptr : found->get();
}

SceneObject* SceneManager::FindObject(std::string_view name) {
    // Loaded scenes are searched in the order of loading, and the persistent one last.
    for (const auto& scene : Loaded()) {
        if (SceneObject* found = FindActive(scene->root(), name)) return found;
    }
    return FindActive(Persistent().root(), name);
}

Event<Scene&, LoadMode>& SceneManager::OnLoaded() {
    return State().onLoaded;
}

Event<const std::string&>& SceneManager::OnUnloaded() {
    return State().onUnloaded;
}

Event<const std::string&, Scene&>& SceneManager::OnActiveChanged() {
    return State().onActiveChanged;
}

}  // namespace nursery
