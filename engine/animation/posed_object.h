#pragma once

#include "engine/animation/pose.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace nursery {

/// A bone or ordinary object that clips move. Only the channels that change are written, so game code keeps
/// control of the others.
class PosedObject {
public:
    /// Takes the object's present pose as its setup pose. The object may be empty.
    PosedObject(Ref<SceneObject> object, float unitsPerPixel);

    /// Null once it is destroyed.
    SceneObject* get() const { return _object.get(); }
    const TargetPose& Shown() const { return _shown; }

    /// Adopts what others have done to the transform, in the channels that are at rest.
    void RereadSetup();

    /// Writes the transform and the depth. What is shown and in which colour is left to the caller.
    void Show(const TargetPose& pose);

private:
    void ShowDepth(const baked::ChannelValue& depth) const;

    Ref<SceneObject> _object;
    float _unitsPerPixel;
    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    TargetPose _shown;
};

/// The tint and alpha channels as one colour.
inline Color ColorOf(const TargetPose& pose) {
    const baked::ChannelValue& tint = pose[baked::Channel::Tint];
    return {tint[0], tint[1], tint[2], pose[baked::Channel::Alpha][0]};
}

}  // namespace nursery
