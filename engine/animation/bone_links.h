#pragma once

#include <limits>

#include "engine/render/listed.h"
#include "engine/scene/component.h"

namespace nursery {

/// Put on a bone, draws it from where the clips have it towards an object. This is how pupils follow a spoon:
///
///     auto& pupil = baby.Bone("PupilL").Add<BoneTarget>(0.12f);
///     pupil.target = spoon.transform();
class BoneTarget final : public Component, public Listed<BoneTarget> {
public:
    BoneTarget() = default;
    explicit BoneTarget(float farthest) : reach(farthest) {}

    /// When it is taken away or destroyed, the bone goes back to its clips.
    Ref<Transform> target;
    /// From 0, no pull, to 1.
    float weight = 1;
    /// How far the bone may stray, in the rig's units.
    float reach = std::numeric_limits<float>::max();

    /// For the frame loop, once the skeletons are posed.
    void Apply();

private:
    Vec2 _free{0};    ///< Where the clips last put the bone.
    Vec2 _pulled{0};  ///< Where this last put it.
};

/// Keeps its object on a bone without being the bone's child, so that it keeps its own scale and sorting order.
class BoneFollower final : public Component, public Listed<BoneFollower> {
public:
    explicit BoneFollower(Ref<SceneObject> followed = nullptr) : bone(followed) {}

    Ref<SceneObject> bone;
    bool followsRotation = true;

    /// For the frame loop, once the skeletons are posed.
    void Apply();
};

}  // namespace nursery
