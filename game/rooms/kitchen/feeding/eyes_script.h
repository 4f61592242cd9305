#pragma once

#include "engine/core/clock.h"
#include "game/rooms/kitchen/feeding/spoon.h"

namespace nursery::kitchen {

/// For eyes that are objects of their own: they lean towards `Obj`, or else towards the food in the spoon.
class EyesScript final : public Component {
public:
    // Set by the scene.
    float speed = 5;
    float maxDistance = 1;
    Ref<kitchen::Spoon> Spoon;
    Ref<Transform> Obj;

private:
    void Start() override { _origin = transform().Position(); }

    void Update() override {
        if (!Obj && !Spoon) return;
        const Vec2 mouseWorldCoord((Obj ? *Obj : Spoon->_foodInSpoon->transform()).Position());
        Vec2 offset = mouseWorldCoord - _origin;
        if (glm::length(offset) > maxDistance) offset = glm::normalize(offset) * maxDistance;
        transform().SetPosition(
            glm::mix(Vec2(transform().Position()), _origin + offset, Clamp01(speed * Time::Delta())));
    }

    Vec2 _origin{0};
};

}  // namespace nursery::kitchen
