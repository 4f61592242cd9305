#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/scene/layers.h"

namespace nursery {

/// Colliders on this layer are never touched, so a drop zone or a sensor cannot swallow the presses of what is under
/// it.
inline constexpr std::string_view kZoneLayer = "Zone";

/// Turns the fingers of `Input` into calls of the handlers in `handlers.h`. There is always exactly one.
class EventSystem {
public:
    /// While off, no pointer events are sent; presses under way are lifted. Press messages and polling go on.
    static void SetEnabled(bool isEnabled);
    static bool IsEnabled();

    /// Narrows which layers' colliders can be touched, until the active scene changes.
    static void SetColliderMask(LayerMask mask);
    static LayerMask ColliderMask();

    /// How far a finger slides, in screen pixels, before a tap becomes a drag.
    static float DragThreshold();

    /// Every interface element that takes touches at a point of the screen, topmost first.
    static std::vector<Ref<SceneObject>> UiAt(Vec2 screenPoint);
    static bool IsOverUi(Vec2 screenPoint) { return !UiAt(screenPoint).empty(); }

    /// Whether a finger is down whose lift would now click that object.
    static bool IsAboutToClick(const SceneObject& object);

    /// The object that has the keyboard. A press on anything else takes it away.
    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);

    /// For the frame loop, after `Input::BeginFrame`.
    static void Dispatch();
};

}  // namespace nursery
