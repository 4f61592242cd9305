/*
 * Builds the tweens that move, scale and turn transforms. Most use `TweenTo`, which heads for a
 * fixed end from the value read when the motion begins. The `By` forms use `RelativeMotion`, which
 * adds an offset bit by bit and needs no start value, and `Rotate` brings a course of its own. The
 * factories themselves only set up a motion and launch it, so they do not read the property.
 */
#include "engine/tween/transform_properties.h"

namespace nursery {
namespace {

using namespace properties;

constexpr float kFullTurn = 360;

/// Adds only what each frame brings, so that whatever else changes the property keeps its effect.
template <class T>
class RelativeMotion final : public Motion {
public:
    RelativeMotion(Ref<Transform> target, Property<Transform, T> property, T offset)
        : _target(target), _property(property), _offset(offset) {}

    void Show(float share, TweenState&) override {
        // Adds the difference since the last call: with an offset of 10, going from share 0.25 to
        // 0.5 adds 2.5. When the share falls, the difference is negative and takes the same amount
        // back.
        _property.write(*_target, _property.read(*_target) + _offset * (share - _shown));
        _shown = share;
    }
    // The length of the offset, so it is positive for a negative angle too.
    float Distance() const override { return glm::length(_offset); }

private:
    Ref<Transform> _target;
    Property<Transform, T> _property;
    T _offset;
    // The share already added. It is not reset on `Rewind`, so when a new loop shows 0 after 1,
    // the whole offset is taken back first.
    float _shown = 0;
};

template <class T>
Tween TweenBy(Ref<Transform> target, Property<Transform, T> property, T offset, float seconds) {
    return Launch(std::make_unique<RelativeMotion<T>>(target, property, offset), seconds, *target, target->object());
}

}  // namespace

Tween Tween::Move(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenTo(target, kPosition<Vec3>, to, seconds);
}

Tween Tween::Move(Ref<Transform> target, Vec2 to, float seconds) {
    return TweenTo(target, kPosition<Vec2>, to, seconds);
}

Tween Tween::MoveX(Ref<Transform> target, float to, float seconds) {
    // Reads the position anew on each write and replaces only x, so `MoveY` or anything else may
    // change y meanwhile.
    return TweenTo(target, kPart<Transform, kPosition<Vec2>, &Vec2::x>, to, seconds);
}

Tween Tween::MoveY(Ref<Transform> target, float to, float seconds) {
    return TweenTo(target, kPart<Transform, kPosition<Vec2>, &Vec2::y>, to, seconds);
}

Tween Tween::MoveLocal(Ref<Transform> target, Vec3 to, float seconds) {
    return TweenTo(target, kLocalPosition<Vec3>, to, seconds);
}

Tween Tween::MoveLocal(Ref<Transform> target, Vec2 to, float seconds) {
    return TweenTo(target, kLocalPosition<Vec2>, to, seconds);
}

Tween Tween::MoveLocalX(Ref<Transform> target, float to, float seconds) {
    return TweenTo(target, kPart<Transform, kLocalPosition<Vec2>, &Vec2::x>, to, seconds);
}

Tween Tween::MoveLocalY(Ref<Transform> target, float to, float seconds) {
    return TweenTo(target, kPart<Transform, kLocalPosition<Vec2>, &Vec2::y>, to, seconds);
}

Tween Tween::MoveBy(Ref<Transform> target, Vec2 offset, float seconds) {
    // Since it only adds steps, two of these on one target add up, where two `Move` tweens would
    // overwrite each other.
    return TweenBy(target, kPosition<Vec2>, offset, seconds);
}

Tween Tween::MoveLocalBy(Ref<Transform> target, Vec2 offset, float seconds) {
    return TweenBy(target, kLocalPosition<Vec2>, offset, seconds);
}

Tween Tween::Scale(Ref<Transform> target, Vec2 to, float seconds) {
    return TweenTo(target, kScale, to, seconds);
}

Tween Tween::Scale(Ref<Transform> target, float to, float seconds) {
    // The same factor for both axes.
    return Scale(target, Vec2(to), seconds);
}

Tween Tween::ScaleX(Ref<Transform> target, float to, float seconds) {
    return TweenTo(target, kPart<Transform, kScale, &Vec2::x>, to, seconds);
}

Tween Tween::ScaleY(Ref<Transform> target, float to, float seconds) {
    return TweenTo(target, kPart<Transform, kScale, &Vec2::y>, to, seconds);
}

Tween Tween::RotateLocal(Ref<Transform> target, float degrees, float seconds) {
    // Goes straight through the numbers: from a reading of 350 to 10 it passes 180 and does not
    // cross 360. `Rotate` is the one that takes the shorter way.
    return TweenTo(target, kLocalRotation, degrees, seconds);
}

Tween Tween::RotateBy(Ref<Transform> target, float degrees, float seconds) {
    // The offset is not reduced to a single turn, so 720 degrees makes two full turns.
    return TweenBy(target, kLocalRotation, degrees, seconds);
}

Tween Tween::Yaw(Ref<Transform> target, float degrees, float seconds) {
    // Like `RotateLocal`, it interpolates the number itself and does not look for the shorter way.
    return TweenTo(target, kYaw, degrees, seconds);
}

Tween Tween::Rotate(Ref<Transform> target, float degrees, float seconds) {
    const auto course = [degrees](float start, float share) {
        // `std::remainder` brings the difference into -180 to 180. From 350 to 10 the difference
        // of -340 becomes 20, so the angle runs from 350 up to 370. The last value written can
        // therefore differ from `degrees` by whole turns.
        return start + std::remainder(degrees - start, kFullTurn) * share;
    };
    // Uses `TweenAlong` because `TweenTo` would end on the exact number given, and so jump by a
    // full turn at the end in such cases.
    return TweenAlong(target, kRotation, course, seconds);
}

}  // namespace nursery
