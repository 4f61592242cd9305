#pragma once

#include <box2d/b2_body.h>

#include "engine/scene/transform.h"

namespace nursery {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// Puts the body where the transform is and wakes it. A pose that is not a number is passed over: Box2D would abort.
inline void Teleport(b2Body& body, const Transform& transform) {
    const b2Vec2 position = ToBox2D(transform.Position());
    const float angle = glm::radians(transform.Rotation());
    if (!position.IsValid() || !b2IsValid(angle)) return;
    body.SetTransform(position, angle);
    body.SetAwake(true);
}

inline Affine PoseOf(const b2Body& body) {
    const b2Transform& pose = body.GetTransform();
    return {FromBox2D(pose.q.GetXAxis()), FromBox2D(pose.q.GetYAxis()), FromBox2D(pose.p)};
}

}  // namespace nursery
