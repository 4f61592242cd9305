#pragma once

#include <set>
#include <string>

namespace nursery {

/// The scene that the program starts in.
inline constexpr char zero_scene[] = "InitScene";
/// The empty scene between two others; it also stands for no scene.
inline constexpr char none_scene[] = "None";
/// The target of a transition that only fades.
inline constexpr char transition_simulation[] = "Simulation-Scene";

using SceneNames = std::set<std::string, std::less<>>;

}  // namespace nursery
