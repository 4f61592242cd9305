/*
 * A press on the ball plays a sound, kicks its body with a random force, sideways either way but
 * with a lift of at least 2000, and restarts the particle burst at the finger.
 */
#include "game/hub/toys/pinata_boll.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::hub {

namespace {

constexpr float kHardestKick = 10000;
constexpr float kLeastLift = 2000;

}  // namespace

void PinataBoll::OnPointerDown(const PointerEvent& event) {
    AudioController::PlaySound("tfu2_sound");
    const float sideways = Random::Range(-kHardestKick, kHardestKick);
    Get<Rigidbody2D>().AddForce({sideways, Random::Range(kLeastLift, kHardestKick)});
    _boom->transform().SetPosition(event.WorldPosition());
    // The effect may still be active from the last press, and only a real change from inactive to
    // active can start it anew.
    _boom->object().SetActive(false);
    _boom->object().SetActive(true);
}

}  // namespace nursery::hub
