#pragma once

#include <functional>
#include <utility>

#include "engine/scene/scene_manager.h"

namespace nursery {

/// Runs `seen` on each scene as it loads, for as long as the watch lives, and takes itself off as it goes: a test that
/// returns early at a failed assertion leaves no listener behind for the rest of the process.
class LoadWatch {
public:
    explicit LoadWatch(std::function<void(Scene&)> seen)
        : _listener(Unowned([seen = std::move(seen)](Scene& scene, LoadMode) { seen(scene); })) {
        SceneManager::OnLoaded() += _listener;
    }
    ~LoadWatch() { SceneManager::OnLoaded() -= _listener; }

    LoadWatch(const LoadWatch&) = delete;
    LoadWatch& operator=(const LoadWatch&) = delete;

private:
    /// Made once, so that the same one is taken off again.
    const Event<Scene&, LoadMode>::Listener _listener;
};

}  // namespace nursery
