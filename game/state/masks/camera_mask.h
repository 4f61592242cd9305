#pragma once

#include <memory>
#include <optional>

#include "engine/input/handlers.h"
#include "engine/render/erase_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

/// Pictures that the child rubs away, or rubs into view.
namespace nursery::DrawAndErase {

/// Whether rubbing brings a sprite out or takes it away.
enum class SpriteTarget { Draw, Erase };

/// Records where the first finger rubs one sprite, and reports when enough of it is covered. The whole of the
/// sprite's rectangle counts, also where its shape does not reach. `ControllerMask` makes and runs these.
class CameraMask final : public Component, public IPollingTarget {
public:
    Ref<SceneObject> sprite;
    SpriteTarget spriteTarget = SpriteTarget::Erase;
    /// The share to cover, 0 to 1.
    float percentToShow = 0;
    /// The brush's width in world units.
    float scale = 1;
    /// While false it neither stamps nor measures, and keeps what was rubbed.
    bool active = false;
    bool onComplete = false;

    using DOnComplete = Event<CameraMask&>;
    /// Raised again by the next stamp if the mask is made active again.
    DOnComplete OnComplete;

    /// Gives the sprite's renderer that picture to be seen through.
    CameraMask& SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture, float brushSize);
    CameraMask& SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture);
    CameraMask& SetActive(bool isActive);
    CameraMask& SetPercent(float target);
    CameraMask& SetSpriteTarget(SpriteTarget target);
    CameraMask& SetInteractive(bool flag);

    /// Readies a new run over where the sprite is now, and leaves the mask idle. The picture is wiped once the mask is
    /// active.
    void Begin();
    /// Stamps the brush at a place in the picture's pixels.
    void CutHole(Vec2 imageLocalPosition);
    float CleaningPercent() const { return renderTexture->Coverage(); }
    /// Finishes what the child began: the sprite fades out, or fills in.
    void SetShowHideAnimation(float duration);

    bool IsTakingTouches() const override { return active && _isInteractive; }
    std::optional<Rect> TouchArea() const override { return screenRect; }

private:
    /// Asks for a stamp where the first finger is held on the sprite.
    void Update() override;
    /// Stamps, once everything has moved in this frame, and measures.
    void LateUpdate() override;

    Vec2 PixelsPerUnit() const;

    /// Where the finger has rubbed, which the sprite is seen through.
    std::shared_ptr<EraseMask> renderTexture;
    /// The sprite's rectangle on the screen, in world units.
    Rect screenRect;
    /// Wipe the picture before the next stamp.
    bool clearGL = false;
    /// In the picture's pixels, for this frame.
    std::optional<Vec2> newHolePosition;
    Tween _finishing;
    bool _isInteractive = true;
};

}  // namespace nursery::DrawAndErase
