#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// What a script may ask of the running game. Places are window pixels from the top left.
namespace nursery::probe {

struct Target {
    std::string name;
    Rect box;
    bool takesDrags = false;
};

std::string SceneName();
bool IsLoading();
int Coins();
/// All that would take a press or a drag now.
std::vector<Target> Targets();
/// The tip of every visible finger.
std::vector<Vec2> Hints();
std::vector<std::string> Texts();
/// Where an object's pivot is, whether it lies in the world or on an overlay.
Vec2 PlaceOf(const SceneObject& object);

/// Stores that need for the baby and starts its room, as the hub does. Throws, saying why, when it cannot.
void Enter(const std::string& baby, int step);
/// Asks the scene loader for a scene. Throws, saying why, when it cannot.
void Open(const std::string& scene);

}  // namespace nursery::probe
