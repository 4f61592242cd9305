/*
 * While held, spreads the unseen foam under its centre in each fixed step. The hint of the body
 * wash goes when the sponge is taken and is offered again when it is let go.
 */
#include "game/rooms/bathroom/washing/sponge.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/rooms/bathroom/washing/body_washing_minigame.h"
#include "game/rooms/bathroom/washing/foam.h"

namespace nursery::bathroom {

void Sponge::FixedUpdate() {
    if (!isDrag) return;
    FollowFinger();
    for (const auto& collider : Physics2D::OverlapPointAll(transform().Position())) {
        foam* patch = collider->Find<foam>();
        // Without the visibility check, a sponge resting on a patch would have it counted again in
        // every step.
        if (patch && !patch->IsVisible()) patch->SpreadFoam();
    }
}

void Sponge::OnTaken() {
    BodyWashingMinigame::instance->CancelHint();
    // Taken at each touch, because `BodyWashingMinigame::StartMinigame` sets the sponge's place
    // anew.
    StartPoz = transform().Position();
}

void Sponge::OnLetGo() {
    BodyWashingMinigame::instance->OfferHint();
}

}  // namespace nursery::bathroom
