#pragma once

#include "engine/scene/scene_object.h"

namespace nursery {

/// One finger, as a handler sees it. Places are `Screen` pixels. A copy may be kept.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the frame before.
    Vec2 pressPosition{0};
    /// The image or collider that the finger came down on; the handler's object is this one or above it.
    Ref<SceneObject> pressedOn;
    bool isDragging = false;
    /// Tells this press from later ones of the same finger.
    int pressNumber = 0;

    /// `position` in the world, through the main camera.
    Vec2 WorldPosition() const;

    /// Ends this press's drag where it is: no more drag events, and no end-drag. The up still comes.
    void CancelDrag() const;
};

}  // namespace nursery
