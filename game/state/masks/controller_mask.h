#pragma once

#include <vector>

#include "game/state/masks/camera_mask.h"

namespace nursery::DrawAndErase {

/// A set of sprites that the child rubs away, or rubs into view. Each finishes by itself once it is covered enough.
///
///     auto& fog = room["Mirror"].Add<ControllerMask>();
///     fog.sprites = {room["Mirror/Fog"]};
///     fog.EnableAction();  // Once the sprites stand where they will be rubbed.
class ControllerMask final : public Component {
public:
    static inline Ref<ControllerMask> instance;

    // Set by the scene.
    /// Objects with a sprite renderer, wholly within the child's reach.
    std::vector<Ref<SceneObject>> sprites;
    SpriteTarget spriteTarget = SpriteTarget::Erase;
    /// The share of each sprite's rectangle to cover, 0 to 1.
    float percentToRdy = 0.7f;
    /// The brush's width in world units.
    float m_BrushSize = 1;
    IVec2 maskSize{128, 128};

    /// One for each sprite, in the same order.
    std::vector<Ref<CameraMask>> cameraMasks;

    using DOnComplete = Event<>;
    /// When every mask has finished, and again whenever a finished one is resumed and rubbed.
    DOnComplete OnComplete;

    /// Starts the set from the beginning.
    void EnableAction();
    /// These pause and resume it.
    void EnableCameras();
    void DisableCameras();
    void SetInteraction(bool flag);

    void CreateCameras();
    void SetParameters();
    const std::vector<Ref<SceneObject>>& GetSprites() const { return sprites; }

private:
    void Wake() override { instance = this; }
    void OnDisable() override { StopListening(); }

    void StopListening();
    void MaskCompleted(CameraMask& mask);
};

}  // namespace nursery::DrawAndErase
