/*
 * Rubbing is split over a frame: `Update` turns the held finger into a pixel position, and
 * `LateUpdate` stamps the brush there, measures the covered share and raises `OnComplete` at the
 * target. `Begin` reads the sprite, picture and target, so these are set before it. It also leaves
 * the mask inactive, so `SetActive(true)` has to follow it.
 */
#include "game/state/masks/camera_mask.h"

#include <utility>

#include "engine/input/input.h"

namespace nursery::DrawAndErase {

CameraMask& CameraMask::SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture, float brushSize) {
    scale = brushSize;
    return SetMainParameters(rubbed, std::move(picture));
}

CameraMask& CameraMask::SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture) {
    sprite = rubbed;
    renderTexture = std::move(picture);
    rubbed.Get<SpriteRenderer>().eraseMask = renderTexture;
    return *this;
}

CameraMask& CameraMask::SetActive(bool isActive) {
    active = isActive;
    return *this;
}

CameraMask& CameraMask::SetPercent(float target) {
    percentToShow = target;
    return *this;
}

CameraMask& CameraMask::SetSpriteTarget(SpriteTarget target) {
    spriteTarget = target;
    return *this;
}

CameraMask& CameraMask::SetInteractive(bool flag) {
    _isInteractive = flag;
    return *this;
}

void CameraMask::Begin() {
    // The finishing tweens reach the picture through the `renderTexture` member, so one left from
    // an earlier run would go on changing the picture of this run.
    _finishing.Kill();
    screenRect = sprite->Get<SpriteRenderer>().Bounds();
    renderTexture->mode = spriteTarget == SpriteTarget::Draw ? EraseMask::Mode::Reveal : EraseMask::Mode::Erase;
    renderTexture->alpha = 1;
    clearGL = true;
    newHolePosition.reset();
    active = false;
    onComplete = false;
}

void CameraMask::CutHole(Vec2 imageLocalPosition) {
    // Width and height are scaled apart: a 128 by 128 picture over a sprite of 4 by 2 units has 32
    // by 64 pixels per unit, so a brush of 1 stamps 32 by 64 pixels and keeps its proportions in
    // the world.
    renderTexture->Stamp(imageLocalPosition, scale * PixelsPerUnit());
}

void CameraMask::SetShowHideAnimation(float duration) {
    _finishing.Kill();
    if (spriteTarget == SpriteTarget::Draw) {
        _finishing = Tween::Value(0, 1, duration, Bind(this, [this](float layer) { renderTexture->Cover(layer); }));
    } else {
        const auto fade = [this](float alpha) { renderTexture->alpha = alpha; };
        // Starts at the present alpha, so a second call does not make a half-faded sprite jump
        // back to full.
        _finishing = Tween::Value(renderTexture->alpha, 0, duration, Bind(this, fade));
    }
}

void CameraMask::Update() {
    if (!IsTakingTouches()) return;
    newHolePosition.reset();
    // An empty rectangle has no size to divide by in `PixelsPerUnit`.
    if (!Input::IsMouseHeld() || screenRect.IsEmpty()) return;
    const Vec2 finger = Input::MouseWorldPosition();
    if (screenRect.Contains(finger)) newHolePosition = (finger - screenRect.min) * PixelsPerUnit();
}

void CameraMask::LateUpdate() {
    if (!active) return;
    // Happens once per `Begin`, on the first active frame even without a touch, so a pause and
    // resume later keeps what was rubbed.
    if (std::exchange(clearGL, false)) renderTexture->Clear();
    const std::optional<Vec2> hole = std::exchange(newHolePosition, std::nullopt);
    if (!hole) return;
    CutHole(*hole);
    if (CleaningPercent() < percentToShow) return;
    // The flags are settled before the event, so a handler already finds this mask complete and
    // may activate it again without being overruled here.
    active = false;
    onComplete = true;
    OnComplete.Raise(*this);
}

Vec2 CameraMask::PixelsPerUnit() const {
    return Vec2(renderTexture->Width(), renderTexture->Height()) / screenRect.Size();
}

}  // namespace nursery::DrawAndErase
