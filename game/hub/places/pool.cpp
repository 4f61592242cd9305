/*
 * Lets a dropped baby fall from the top point with a dynamic body, and makes the body kinematic
 * again when the baby leaves. The balls answer its bumps with sounds.
 */
#include "game/hub/places/pool.h"

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/touch/rigidbody_switcher.h"

namespace nursery::hub {

void Pool::PlaceCharacter(Character& character) {
    // Being busy does not affect Admits here, so this baby still gets in.
    SetBuisy(true);
    SetPatient(character);
}

void Pool::StartAction(Character& character) {
    AudioController::PlaySound("laugh2_sound");
    character.Loop(_animationInZone);
    character.PutAt(*_topPoint, object());
    character.Get<RigidbodySwitcher>().SetActiveDynamic();
}

void Pool::EndAction(Character& character) {
    character.Get<RigidbodySwitcher>().SetActiveKinematic();
    character.object().SetParent(nullptr);
    SetBuisy(false);
}

void PoolBoll::OnCollisionEnter(const Collision2D& collision) {
    const Rigidbody2D* body = collision.other.Body();
    if (!body || !body->Find<BabyMovement>()) return;
    // A falling baby meets many balls at once.
    const std::string sound = Random::Pick(_sounds);
    // Only the picked sound is checked, so different ones may overlap.
    if (!AudioController::IsSoundPlaying(sound)) AudioController::PlaySound(sound);
}

}  // namespace nursery::hub
