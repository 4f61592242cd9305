/*
 * Keeps one shared list of pending work: callers add and remove entries, and scene loading asks
 * whether any is unfinished. A finished entry may stay in the list until a check finds all of them
 * done and clears it in one go.
 */
#include "framework/core/loadables/loadable_queue.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "framework/core/loadables/load_resources.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

std::vector<LoadablePtr>& LoadableQueue::loaddable_list() {
    struct Queue : std::vector<LoadablePtr> {};
    return Immortal<Queue>();
}

void LoadableQueue::AddLoadable(LoadablePtr loadable) {
    if (loadable && !loadable->isDone()) loaddable_list().push_back(std::move(loadable));
}

void LoadableQueue::RemoveLoadable(const LoadablePtr& loadable) {
    if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void LoadableQueue::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    // Walks a copy, because the erase below, or a Dispose that changes the queue, would invalidate
    // iterators into the list itself. The copy also keeps the entry alive while it is disposed and
    // erased.
    for (const LoadablePtr& entry : std::vector(loaddable_list())) {
        if (entry->identifier() != identifier) continue;
        kSceneLoaderLog.Attempt("Loadable", [&] { entry->Dispose(); });
        std::erase(loaddable_list(), entry);
    }
}

bool LoadableQueue::IsResourcesAreWaiting() {
    auto& queue = loaddable_list();
    if (std::all_of(queue.begin(), queue.end(), std::mem_fn(&ILoadable::isDone))) queue.clear();
    return !queue.empty();
}

Routine LoadableQueue::LoadResourcesAction() {
    if (IsResourcesAreWaiting()) return LoadResources::Run();
    kSceneLoaderLog.Log("Not found waiting respurces for target scene");
    return {};
}

}  // namespace nursery
