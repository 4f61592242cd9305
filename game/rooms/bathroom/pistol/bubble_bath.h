#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/rooms/bathroom/pool/custom_pool.h"

namespace nursery::bathroom {

/// A soap bubble. Activating it shoots it to the left; it rises until it is popped or out of sight, and then goes back
/// to its pool. Its object has a body, a collider and a `ViewWatcher`.
class BubbleBath final : public Component, public CustomPool::IPoolableObject, public IPointerDownHandler {
public:
    // Set by the scene.
    Ref<ParticleSystem> _smashParticle;
    Ref<SpriteRenderer> _spriteRenderer;

    bool IsOutOfPool() const { return _gotFromPool; }
    /// Bursts it, unless it has burst in this flight.
    void BlowBubble();

    void Initialize() override;
    void ResetObject(SceneObject&) override { object().SetActive(false); }
    void ReturnToPool() override;

    void OnPointerDown(const PointerEvent&) override { BlowBubble(); }

private:
    void OnEnable() override;
    Routine Smash();

    Ref<Collider2D> _collider;
    Ref<Rigidbody2D> rigit;
    bool _gotFromPool = false;
    bool _isSmashed = false;
};

}  // namespace nursery::bathroom
