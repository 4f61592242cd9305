#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace nursery {

struct TouchTarget {
    Ref<SceneObject> object;
    std::string path;
    /// In `Screen` pixels and on the screen. Its centre really reaches the object: where that is partly covered, the
    /// box is drawn in round a free spot.
    Rect box;
    bool takesDrags = false;
};

/// What a finger could do right now, found by trying the same hit tests that real touches go through.
/// For tools and tests; too slow for every frame.
class TouchTargets {
public:
    /// Every object that would take a press or a drag, in the order of the scene's tree. Left out is what is off the
    /// screen, masked, covered, not interactable or not `IsTakingTouches`. Press messages and polling pass through the
    /// interface, but they too count as covered by an overlay that blocks the whole screen.
    static std::vector<TouchTarget> List();

    /// A point of the screen at which a press reaches the object's handlers, whether or not they are taking touches.
    /// For an object without handlers, a point at which it or something below it is the topmost hit.
    static std::optional<Vec2> PointOn(const SceneObject& object);
};

}  // namespace nursery
