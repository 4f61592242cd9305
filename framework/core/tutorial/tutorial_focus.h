#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace nursery {

/// Names what a spotlight can rest on.
class FocusPoint final : public Component {
public:
    /// Needs point anchors, since its size delta becomes the hole's.
    Ref<RectTransform> target;
    /// Its sprite is the shape of the hole. Without one the hole is a rectangle.
    Ref<Image> shape;

    Sprite Shape() const { return shape ? shape->sprite : Sprite(); }
    Vec3 Position() const { return target->transform().Position(); }
    Vec2 SizeDelta() const { return target->SizeDelta(); }
};

/// An image that is drawn, and takes touches, only outside the mask that it sits under.
class CustomImage final : public Image {
public:
    using Image::Image;

private:
    void Wake() override;
};

/// A spotlight: the screen is dark and deaf, but for a hole that glides onto what the child should touch.
/// `AddSpotlight` builds a whole one.
class TutorialFocus final : public Component {
public:
    // Set by the scene.
    /// The hole.
    Ref<RectTransform> _transform;
    Ref<Image> _mask;
    /// Where the hole rests. It must cover the whole screen, corners included.
    Ref<FocusPoint> defaultFocus;

    /// Nothing can be touched until the hole has arrived.
    void Focus(const FocusPoint& point);
    void Hide() { Focus(*defaultFocus); }

    void BlockScreen() { _mask->raycastTarget = true; }
    void UnblockScreen() { _mask->raycastTarget = false; }

private:
    void Wake() override;

    void Arrived(bool isAtRest);

    Tween _tween;
};

/// Adds a spotlight at rest, over all that the canvas holds so far.
TutorialFocus& AddSpotlight(SceneObject& canvas);

/// Makes a focus point with a round hole of that diameter, which follows an element of the spotlight's canvas.
FocusPoint& AddRoundFocusPoint(SceneObject& element, float diameter);

}  // namespace nursery
