/*
 * Darkens the screen around a hole and glides that hole from one focus point to another. The shade
 * is a child of the hole's mask, so it travels along and takes the touches outside, while the
 * hole's own image takes those inside during a glide. Focus blocks, moves and reshapes the hole;
 * Arrived then unblocks it.
 */
#include "framework/core/tutorial/tutorial_focus.h"

#include "engine/content/content.h"
#include "engine/ui/mask.h"

namespace nursery {

namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr Color kShade = Color::Hex(0x4a3340, 0.6f);

// In canvas units. The resting hole holds the widest screen, and the shade reaches every corner from any other.
constexpr float kRestingDiameter = 3200;
// Centred on the hole, it reaches 2600 to each side and 1600 up and down, enough for a screen of
// that size with the hole anywhere on it.
constexpr Vec2 kShadeSize{5200, 3200};

}  // namespace

void CustomImage::Wake() {
    if (auto* mask = object().FindInParents<Mask>()) mask->isInverted = true;
}

// Puts the hole at rest without a glide. All three scene references must be set before this runs.
void TutorialFocus::Wake() {
    transform().SetPosition(Vec2(defaultFocus->Position()));
    _transform->SetSizeDelta(defaultFocus->SizeDelta());
    UnblockScreen();
}

void TutorialFocus::Focus(const FocusPoint& point) {
    BlockScreen();
    // Arriving at rest switched the object off, so it has to come back before it can glide.
    _transform->object().SetActive(true);
    // A glide still under way would pull at the same rectangle, and its completion could unblock
    // the screen too early.
    _tween.Kill();
    _tween = Tween::Sequence()
                 .Append(Tween::Move(transform(), Vec2(point.Position()), kGlideSeconds))
                 .Join(Tween::Resize(_transform, point.SizeDelta(), kGlideSeconds))
                 .OnComplete(Bind(this, [this, isAtRest = &point == defaultFocus.get()] { Arrived(isAtRest); }));
    // The new shape shows from the start of the glide, not on arrival.
    _mask->sprite = point.Shape();
}

void TutorialFocus::Arrived(bool isAtRest) {
    UnblockScreen();
    // At rest nothing of it shows, yet it would be drawn over the whole screen twice a frame.
    if (isAtRest) _transform->object().SetActive(false);
}

TutorialFocus& AddSpotlight(SceneObject& canvas) {
    FocusPoint& rest = AddRoundFocusPoint(canvas, kRestingDiameter);
    return Instantiate(
               "Spotlight",
               [&rest](SceneObject& hole) {
                   auto& focus = hole.Add<TutorialFocus>();
                   focus.defaultFocus = rest;
                   focus._mask = hole.Add<Image>();
                   focus._transform = focus._mask->rect();
                   hole.Add<Mask>().showMaskGraphic = false;
                   // Added under the hole once the mask is there, since CustomImage looks for a
                   // mask among its parents when it wakes.
                   AddRect(hole, "Shade", kShadeSize).object().Add<CustomImage>(kShade);
               },
               canvas)
        .Get<TutorialFocus>();
}

FocusPoint& AddRoundFocusPoint(SceneObject& element, float diameter) {
    RectTransform& area = AddRect(element, "FocusPoint", Vec2(diameter));
    auto& point = area.object().Add<FocusPoint>();
    point.target = area;
    point.shape = area.object().Add<Image>(Content::GetSprite("sheets/messages/RoundHole"));
    // The image just holds the sprite that Shape() reads, and must not be drawn itself.
    point.shape->SetEnabled(false);
    return point;
}

}  // namespace nursery
