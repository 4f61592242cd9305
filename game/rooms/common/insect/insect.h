#pragma once

#include <string>

#include "engine/animation/skeleton.h"

namespace nursery {

enum class InsectKind { Mosquito, Fly };

/// For a scene's `preload`; the sheet brings its rigs along.
inline constexpr char kInsectSheet[] = "sheets/insect";
inline constexpr char kSwatSound[] = "blow with a clap_sound 1";
/// From the start of the swing to the hit.
inline constexpr float kSwatSeconds = 0.334f;

/// Makes an inactive insect, out of sight and facing left, with a collider that takes touches and meets nothing. Its
/// children are the rigs "Swatter" (inactive) and "Figure" (clips "Fly", "Stay", "Sit" and "Catch").
SceneObject& AddInsect(SceneObject& parent, std::string name, InsectKind kind);

/// The same with an `InsectMinigame` on it, named after its kind.
template <class Minigame>
Minigame& AddInsect(SceneObject& parent, InsectKind kind, Ref<Transform> centre) {
    SceneObject& insect = AddInsect(parent, kind == InsectKind::Fly ? "Fly" : "Mosquito", kind);
    Minigame& minigame = insect.Add<Minigame>();
    minigame.animMosquito = insect["Figure"].Get<Skeleton>();
    minigame.animSwatter = insect["Swatter"].Get<Skeleton>();
    minigame.CentrePoint = centre;
    return minigame;
}

/// Shows the swatter and brings it down, with its sound.
void SwingSwatter(Skeleton& swatter);

}  // namespace nursery
