/*
 * Shifts the figure and its cloud together to show a baby being lifted or dropped. A drag's start
 * triggers the lift and FallFrom the drop, both through the single `_motion`, while LateUpdate
 * clears any height left over.
 */
#include "game/hub/babies/baby_figure.h"

#include "game/hub/touch/character_drag.h"

namespace nursery::hub {

namespace {

constexpr float kCarriedHeight = -1.3f;
constexpr float kLiftSeconds = 0.1f;
constexpr float kFallSeconds = 0.55f;

}  // namespace

void BabyFigure::Start() {
    _cloudHeight = cloud->LocalPosition().y;
    Get<CharacterDrag>().OnDragBegin += Bind(this, &BabyFigure::Lift);
    figure->OnClipStarted += Bind(this, &BabyFigure::ShowToyFor);
}

void BabyFigure::LateUpdate() {
    if (cloud->Yaw() != transform().Yaw()) cloud->SetYaw(transform().Yaw());
    // A place that took the baby has put its feet where they belong.
    const bool isAtRest = !Get<CharacterDrag>().IsDrag() && (!_isFalling || _motion.IsDone());
    // A baby lifted but never told to fall settles on the first frame after its drag; a falling
    // one waits until the bounce is done.
    if (isAtRest && figure->transform().LocalPosition().y != 0) Settle();
}

void BabyFigure::Lift() {
    // Two running tweens would fight over the same height.
    _motion.Kill();
    _isFalling = false;
    _motion = Tween::Value(0, kCarriedHeight, kLiftSeconds, Bind(this, &BabyFigure::SetHeight));
}

void BabyFigure::FallFrom(float height) {
    _motion.Kill();
    _isFalling = true;
    // With the figure last seen at 2 and the feet now at 0.5, the fall starts 1.5 up, so nothing
    // jumps.
    const float above = height - transform().Position().y;
    SetHeight(above);
    _motion = Tween::Value(above, 0, kFallSeconds, Bind(this, &BabyFigure::SetHeight)).SetEase(Ease::OutBounce);
}

void BabyFigure::Settle() {
    _motion.Kill();
    SetHeight(0);
}

void BabyFigure::SetHeight(float height) {
    figure->transform().SetLocalPosition(Vec2(0, height));
    cloud->SetLocalPosition(Vec2(0, _cloudHeight + height));
}

void BabyFigure::ShowToyFor(const TrackEntry& clip) {
    rattle->SetActive(clip.name.starts_with("4_Beanbag"));
    block->SetActive(clip.name == kBlockClip);
}

}  // namespace nursery::hub
