#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/render/sprite_renderer.h"

namespace nursery {

class Towel;

/// A drop of water on the baby. It fades for as long as the towel touches it, and keeps what is left in between.
class Droplet final : public Component, public ITriggerListener {
public:
    /// Told when it is dry.
    Ref<Towel> towel;

    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    /// The seconds of contact that dry it.
    static constexpr float _timeHide = 0.7f;

    void Wake() override { sprite = Get<SpriteRenderer>(); }
    void Update() override;

    Ref<SpriteRenderer> sprite;
    float timeHide = _timeHide;
    /// The towel is on it.
    bool isHide = false;
};

}  // namespace nursery
