/*
 * Adjusts bones and their followers after the clips have posed the skeletons.
 */
#include "engine/animation/bone_links.h"

namespace nursery {

void BoneTarget::Apply() {
    const Vec2 position = transform().LocalPosition();
    // An unchanged position means that the clips have not moved the bone, so the old free place
    // still holds; otherwise each pull would add to the last.
    if (position != _pulled) _free = position;
    _pulled = _free;
    if (target && IsEnabled() && object().parent()) {
        const Vec2 goal = object().parent()->transform().ToLocal(target->Position());
        // From 0 towards a goal at 10, a reach of 4 and a weight of 0.5 give 2.
        _pulled = Lerp(_free, MoveTowards(_free, goal, reach), weight);
    }
    transform().SetLocalPosition(_pulled);
}

void BoneFollower::Apply() {
    if (!bone || !IsEnabled()) return;
    transform().SetPosition(Vec2(bone->transform().Position()));
    if (followsRotation) transform().SetRotation(bone->transform().Rotation());
}

}  // namespace nursery
