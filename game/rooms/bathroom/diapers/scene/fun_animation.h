#pragma once

#include "engine/animation/skeleton.h"
#include "engine/input/handlers.h"

namespace nursery {

/// A rig on the table that does its trick when tapped. The powder and the cream also make the sound of their name.
class FunAnimation final : public Component, public IPointerDownHandler {
public:
    /// It must end on an event of its own name plus "StopAnim", which brings back "Idle".
    std::string animClick = "Move";

    void OnPointerDown(const PointerEvent&) override;

private:
    void Start() override;
    void OnDisable() override;
    void ClipEvent(const TrackEntry&, const std::string& name);

    Ref<Skeleton> anim;
};

}  // namespace nursery
