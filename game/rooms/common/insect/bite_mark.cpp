/*
 * Hangs a hidden bite mark on the baby's rig, then shows it throbbing or fades it out.
 */
#include "game/rooms/common/insect/bite_mark.h"

#include "engine/content/content.h"
#include "engine/tween/tween.h"

namespace nursery {
namespace {

constexpr float kRestScale = 0.05f;
constexpr float kSwollenScale = 0.067f;
constexpr float kThrobSeconds = 0.4f;
constexpr int kThrobs = 1000;

}  // namespace

void BiteMark::Show() {
    // A throb left over from an earlier showing would otherwise pull at the scale alongside the
    // new one.
    Tween::KillOn(object());
    // `Cure` leaves the alpha at 0, so without this a second bite would not be seen.
    _bitePlaceRenderer->color = _defaultBitePlaceColor;
    transform().SetLocalScale(kRestScale);
    object().SetActive(true);
    Tween::Scale(transform(), kSwollenScale, kThrobSeconds).Yoyo(kThrobs);
}

void BiteMark::Cure(float cureDuration) {
    Tween::Fade(_bitePlaceRenderer, 0, cureDuration);
}

BiteMark& AddBiteMark(Skeleton& baby) {
    SceneObject& object = baby.Bone("BiteMark").AddChild("Bite");
    object.SetActive(false);
    auto& mark = object.Add<BiteMark>();
    mark._bitePlaceRenderer = object.Add<SpriteRenderer>(Content::GetSprite("sheets/insect/BiteMark"));
    mark._defaultBitePlaceColor = mark._bitePlaceRenderer->color;
    return mark;
}

}  // namespace nursery
