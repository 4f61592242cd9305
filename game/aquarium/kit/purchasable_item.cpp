#include "game/aquarium/kit/purchasable_item.h"

#include "framework/core/settings/quv_settings.h"
#include "framework/services/audio/audio_controller.h"
#include "framework/services/vibration/vibration.h"
#include "game/aquarium/kit/hit_shop_chacker.h"
#include "game/aquarium/kit/skip_button.h"

namespace nursery::aquarium {

void PurchasableItem::Wake() {
    _collider = Find<Collider2D>();
    _spriteRenderer = Get<SpriteRenderer>();
}

void PurchasableItem::OnEnable() {
    SkipButton::OnClickDown() += Bind(this, &PurchasableItem::ResetInteraction);
}

void PurchasableItem::OnDisable() {
    SkipButton::OnClickDown() -= Bind(this, &PurchasableItem::ResetInteraction);
}

void PurchasableItem::SetIconTransparency(float alpha) {
    _spriteRenderer->SetAlpha(alpha);
}

void PurchasableItem::SetSpriteMaskInteraction(MaskInteraction interaction) {
    _spriteRenderer->maskInteraction = interaction;
}

void PurchasableItem::ChangeInteraction(bool isInteractable) {
    if (_collider) _collider->SetEnabled(isInteractable);
}

void PurchasableItem::PlayClickButtonSoundAndVibrate() {
    AudioController::Play(QuvSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(kVibrationMilliseconds);
}

bool PurchasableItem::IsTakingTouches() const {
    return _collider && _collider->IsEnabled();
}

void PurchasableItem::OnPress() {
    if (HitShopChacker::HitUI()) return;
    Dragging.Raise(*this);
    _isDragging = true;
    _spriteRenderer->sortingOrder = kPressedOrder;
    _isClicked = true;
    // Each press clears its own window, so a second quick press counts only within the first one's.
    Tween::DelayedCall(kClickSeconds, Bind(this, &PurchasableItem::ClearClick));
}

void PurchasableItem::OnRelease() {
    // A release over the interface still ends the drag, or the icon would stay on the finger and be lost at the
    // next press; it only chooses nothing.
    if (_isClicked && !HitShopChacker::HitUI()) {
        Selected.Raise(*this);
        _spriteRenderer->sortingOrder = kRestingOrder;
    }
    if (_isDragging) {
        _isDragging = false;
        _spriteRenderer->sortingOrder = kRestingOrder;
        Dropped.Raise();
    }
}

}  // namespace nursery::aquarium
