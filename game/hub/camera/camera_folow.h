#pragma once

#include "game/hub/camera/camera_move.h"
#include "game/hub/touch/character_drag.h"

namespace nursery::hub {

/// Knows what the child carries, and keeps the camera on its object from panning meanwhile.
class CameraFolow final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<CharacterDrag>> _charactersDrag;
    /// The other things that it follows.
    std::vector<Ref<CameraFollowBehavior>> _behaviorDrag;
    Ref<CameraMove> _cameraMove;
    /// Where scrolling at an edge of the screen takes the camera.
    Ref<Transform> _leftBorder;
    Ref<Transform> _rightBorder;

    Ref<Drag> TargetDrag;

    void SetTarget(Drag& drag);
    void ResetTarget();

    /// One frame's scrolling towards that limit.
    void MoveCamera(bool isRight);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Scrolls the house while something is carried near an edge of the screen.
class CameraBorder final : public Component {
public:
    // Set by the scene.
    Ref<CameraFolow> _cameraFolow;
    /// The ends of the house.
    Ref<Transform> _leftBorder;
    Ref<Transform> _rightBorder;

private:
    void Update() override;
    void Scroll(bool isRight, float screenEdge);
    void MoveCharacter(float x);
};

}  // namespace nursery::hub
