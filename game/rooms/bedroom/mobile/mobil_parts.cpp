/*
 * Empties and fills one toy place on the bench, keeping the visible picture and
 * `SelectedSkinIndex` in step.
 */
#include "game/rooms/bedroom/mobile/mobil_parts.h"

#include "engine/tween/tween.h"

namespace nursery::bedroom {
namespace {

constexpr float kArrivalScale = 0.5f;
constexpr float kArrivalSeconds = 0.3f;

}  // namespace

void HangingToyUIPresentation::ResetSkin() {
    _toyContainer->object().SetActive(false);
    SelectedSkinIndex = kNoToy;
}

void HangingToyUIPresentation::SetSkin(const SpriteSkin& skin, int skinIndex) {
    SelectedSkinIndex = skinIndex;
    _toyContainer->object().SetActive(true);
    _toyImage->sprite = skin._sprite;
    _toyImage->SetNativeSize();

    Transform& toy = _toyImage->transform();
    toy.SetLocalPosition(skin._localPosition);
    toy.SetLocalRotation(skin._localRotation);
    // The toy pops in: a skin scaled 1.2 starts at 0.6 and grows to 1.2 in 0.3 s, overshooting a
    // little on the way.
    toy.SetLocalScale(skin._localScale * kArrivalScale);
    Tween::Scale(toy, skin._localScale, kArrivalSeconds).SetEase(Ease::OutBack);
}

}  // namespace nursery::bedroom
