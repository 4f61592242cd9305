/*
 * Adds a clip's offsets to an object's resting transform. The pose last shown is kept, both to
 * write only what differs and to know which channels are at rest, where RereadSetup may take the
 * live transform as the new setup.
 */
#include "engine/animation/posed_object.h"

#include "engine/render/sorting_group.h"

namespace nursery {
namespace {

using baked::Channel;

Vec2 VectorOf(const baked::ChannelValue& value) {
    return {value[0], value[1]};
}

}  // namespace

PosedObject::PosedObject(Ref<SceneObject> object, float unitsPerPixel)
    : _object(object), _unitsPerPixel(unitsPerPixel) {
    if (_object) RereadSetup();
}

void PosedObject::RereadSetup() {
    const Transform& transform = _object->transform();
    // While an offset is in force it is part of the live value, and adopting that would add it
    // twice.
    if (VectorOf(_shown[Channel::Move]) == Vec2(0)) _position = transform.LocalPosition();
    if (_shown[Channel::Rotate][0] == 0) _rotation = transform.LocalRotation();
    if (VectorOf(_shown[Channel::Scale]) == Vec2(1)) _scale = transform.LocalScale();
}

void PosedObject::Show(const TargetPose& pose) {
    Transform& transform = _object->transform();
    const auto differs = [&](Channel channel) { return pose[channel] != _shown[channel]; };
    // At 0.01 units a pixel, a resting x of 2 and a move of 50 give 2.5.
    if (differs(Channel::Move)) transform.SetLocalPosition(_position + VectorOf(pose[Channel::Move]) * _unitsPerPixel);
    if (differs(Channel::Rotate)) transform.SetLocalRotation(_rotation + pose[Channel::Rotate][0]);
    if (differs(Channel::Scale)) transform.SetLocalScale(_scale * VectorOf(pose[Channel::Scale]));
    if (differs(Channel::Depth)) ShowDepth(pose[Channel::Depth]);
    _shown = pose;
}

void PosedObject::ShowDepth(const baked::ChannelValue& depth) const {
    // Without a depth the order is emptied rather than set to 0.
    _object->GetOrAdd<SortingDepth>().order =
        baked::IsSet(depth) ? std::optional(static_cast<int>(depth[0])) : std::nullopt;
}

}  // namespace nursery
