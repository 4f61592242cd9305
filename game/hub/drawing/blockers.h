#pragma once

#include <string>

#include "framework/services/audio/playing_sound.h"
#include "game/hub/camera/camera_move.h"
#include "game/hub/touch/character_drag.h"
#include "game/state/masks/controller_mask.h"

namespace nursery::hub {

/// Holds the camera still while its object is pressed, and makes a rubbing sound unless the sponge makes its own.
class CameraMoveBlockerOnTouch final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Set by the scene.
    Ref<CameraMove> _component;
    std::string sound = "PencilDrawing";

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Wake() override;

    PlayingSound _playingSound;
    bool _isMoveSponge = false;
};

/// Switches the board off while something is carried.
class DrawingBlocker final : public Component {
public:
    // Set by the scene.
    std::vector<Ref<CharacterDrag>> _charactersDrag;
    std::vector<Ref<CameraFollowBehavior>> _behaviorDrag;

private:
    void Start() override;
    void DisableDraw();
    void EnableDraw();
};

/// Lets the child rub at a set of erase masks from the start.
class ControllerMaskEnabler final : public Component {
public:
    // Set by the scene.
    Ref<DrawAndErase::ControllerMask> _controllerMask;

private:
    void Start() override { _controllerMask->EnableAction(); }
};

}  // namespace nursery::hub
