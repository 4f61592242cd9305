/*
 * Builds tweens for colours, fill amounts, slider values, rectangles and the camera's size. Each
 * factory picks a property, which is a pair of read and write functions, and hands it to
 * `TweenTo`, which goes from the value read when the motion begins to the one given here.
 * Properties made with `kField` write the field directly, while those made with `kProperty` go
 * through the setter.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/property_motion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"

namespace nursery {
namespace {

template <class Target>
constexpr auto kColor = kField<Target, Color, &Target::color>;
// Each write reads the colour anew, changes only alpha and stores it back, so red, green and blue
// may change during a fade.
template <class Target>
constexpr auto kAlpha = kPart<Target, kColor<Target>, &Color::a>;

// Also serves as the whole from which the single-axis moves below take x or y.
constexpr auto kAnchored =
    kProperty<RectTransform, Vec2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
constexpr auto kSizeDelta = kProperty<RectTransform, Vec2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;

}  // namespace

Tween Tween::Fade(Ref<Renderer> target, float alpha, float seconds) {
    return TweenTo(target, kAlpha<Renderer>, alpha, seconds);
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float seconds) {
    return TweenTo(target, kAlpha<Graphic>, alpha, seconds);
}

Tween Tween::Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    // Here alpha is a field of its own and not part of a colour, so `kPart` is not needed.
    return TweenTo(target, kField<CanvasGroup, float, &CanvasGroup::alpha>, alpha, seconds);
}

Tween Tween::Tint(Ref<Renderer> target, Color to, float seconds) {
    // Writes the whole colour, alpha included, so a fade running on the same target competes with
    // it and the later write of a frame wins.
    return TweenTo(target, kColor<Renderer>, to, seconds);
}

Tween Tween::Tint(Ref<Graphic> target, Color to, float seconds) {
    return TweenTo(target, kColor<Graphic>, to, seconds);
}

Tween Tween::Fill(Ref<Image> target, float amount, float seconds) {
    return TweenTo(target, kField<Image, float, &Image::fillAmount>, amount, seconds);
}

Tween Tween::Slide(Ref<Slider> target, float value, float seconds) {
    // Calls `SetValue` on every step, so whatever the setter does happens throughout the slide and
    // not just at its end.
    return TweenTo(target, kProperty<Slider, float, &Slider::Value, &Slider::SetValue>, value, seconds);
}

Tween Tween::MoveAnchored(Ref<RectTransform> target, Vec2 to, float seconds) {
    return TweenTo(target, kAnchored, to, seconds);
}

Tween Tween::MoveAnchoredX(Ref<RectTransform> target, float to, float seconds) {
    // Leaves y as it finds it on each write, so this can run beside `MoveAnchoredY` on the same
    // target.
    return TweenTo(target, kPart<RectTransform, kAnchored, &Vec2::x>, to, seconds);
}

Tween Tween::MoveAnchoredY(Ref<RectTransform> target, float to, float seconds) {
    return TweenTo(target, kPart<RectTransform, kAnchored, &Vec2::y>, to, seconds);
}

Tween Tween::Resize(Ref<RectTransform> target, Vec2 to, float seconds) {
    return TweenTo(target, kSizeDelta, to, seconds);
}

Tween Tween::Zoom(Ref<Camera> target, float to, float seconds) {
    return TweenTo(target, kProperty<Camera, float, &Camera::OrthographicSize, &Camera::SetOrthographicSize>, to,
                   seconds);
}

}  // namespace nursery
