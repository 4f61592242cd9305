#include "game/state/masks/camera_mask.h"

#include "engine/input/input.h"

namespace nursery {

CameraMask& CameraMask::SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture, float brushSize) {
    scale = brushSize;
    return SetMainParameters(rubbed, std::move(picture));
}

CameraMask& CameraMask::SetMainParameters(SceneObject& rubbed, std::shared_ptr<EraseMask> picture) {
    sprite = rubbed;
    _picture = std::move(picture);
    rubbed.Get<SpriteRenderer>().eraseMask = _picture;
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
    _finishing.Kill();
    _screenRect = sprite->Get<SpriteRenderer>().Bounds();
    _picture->mode = spriteTarget == SpriteTarget::Draw ? EraseMask::Mode::Reveal : EraseMask::Mode::Erase;
    _picture->alpha = 1;
    _picture->Clear();
    active = false;
    onComplete = false;
}

void CameraMask::CutHole(Vec2 imageLocalPosition) {
    _picture->Stamp(imageLocalPosition, scale * PixelsPerUnit());
}

void CameraMask::SetShowHideAnimation(float duration) {
    _finishing.Kill();
    if (spriteTarget == SpriteTarget::Draw) {
        _finishing = Tween::Value(0, 1, duration, Bind(this, [this](float layer) { _picture->Cover(layer); }));
    } else {
        const auto fade = [this](float alpha) { _picture->alpha = alpha; };
        _finishing = Tween::Value(_picture->alpha, 0, duration, Bind(this, fade));
    }
}

void CameraMask::Update() {
    if (!IsTakingTouches() || !Input::IsMouseHeld() || _screenRect.IsEmpty()) return;
    const Vec2 finger = Input::MouseWorldPosition();
    if (!_screenRect.Contains(finger)) return;
    CutHole((finger - _screenRect.min) * PixelsPerUnit());
    if (CleaningPercent() < percentToShow) return;
    active = false;
    onComplete = true;
    OnComplete.Raise(*this);
}

Vec2 CameraMask::PixelsPerUnit() const {
    return Vec2(_picture->Width(), _picture->Height()) / _screenRect.Size();
}

}  // namespace nursery
