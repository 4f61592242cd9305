#pragma once

#include <string>
#include <vector>

#include "framework/core/loadables/i_loadable.h"

namespace nursery {

/// The work that the next transition must see finished before it loads its scene. Part of `SceneLoaderBase`.
class LoadableQueue {
public:
    /// Ignores work that is done.
    static void AddLoadable(LoadablePtr loadable);
    /// Disposes and drops every entry with that identifier.
    static void RemoveLoadable(const std::string& identifier);
    static void RemoveLoadable(const LoadablePtr& loadable);

    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        for (const LoadablePtr& loadable : loaddable_list()) {
            if (auto match = std::dynamic_pointer_cast<T>(loadable)) return match;
        }
        return nullptr;
    }

    /// When nothing waits, it also empties the queue.
    static bool IsResourcesAreWaiting();
    /// Drives the queue to its end, one loadable after another, with the progress and any download message on screen.
    /// The routine has already ended when nothing waits.
    static Routine LoadResourcesAction();

private:
    class LoadResources;

    static std::vector<LoadablePtr>& loaddable_list();
};

}  // namespace nursery
