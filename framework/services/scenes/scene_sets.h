/*
 * Builds the set of scene names that an offer lists from a braced list of `Scenes`.
 */
#pragma once

#include <initializer_list>

#include "framework/core/scenes/scene_names.h"
#include "framework/services/scenes/scenes.h"

namespace nursery {

inline SceneNames NamesOf(std::initializer_list<Scenes> scenes) {
    SceneNames names;
    for (const Scenes scene : scenes) Utils::Add(names, scene);
    return names;
}

}  // namespace nursery
