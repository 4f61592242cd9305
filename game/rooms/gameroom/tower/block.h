#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

namespace nursery::gameroom {

/// One block of the tower. It hangs still under the crane until it is dropped.
class Block final : public Component {
public:
    // Set by its template.
    Ref<Rigidbody2D> Rigidbody;
    Ref<SpriteRenderer> sprite;

    void Drop() {
        Rigidbody->bodyType = BodyType::Dynamic;
        Rigidbody->simulated = true;
    }
    void SetAlpha(float alpha) { sprite->SetAlpha(alpha); }
};

}  // namespace nursery::gameroom
