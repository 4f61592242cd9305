/*
 * Moves the towel with the pointer, keeps the list of wet droplets and shows an idle hint finger.
 * `ShowDroplet` gives each droplet a reference to the towel, and a dried one comes back through
 * `RemoveElementFoam`, which shortens the list until the last one hands over to
 * `MolloControllerDiapers`. While droplets remain, the wet spot sits on the last in the list.
 */
#include "game/rooms/bathroom/diapers/drying/towel.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"
#include "game/rooms/common/follow_pointer.h"

namespace nursery {
namespace {

constexpr char kRubbingSound[] = "CleenFace";
constexpr float kGaugeLingers = 0.5f;

bool IsWetBaby(const Collider2D& collider) {
    return collider.object().name() == "droplet_towel";
}

}  // namespace

void Towel::OnEnable() {
    startPos = transform().Position();
    Input::SetMultiTouch(false);
}

void Towel::OnDisable() {
    Input::SetMultiTouch(true);
}

void Towel::ShowDroplet() {
    for (const auto& droplet : Droplets) {
        droplet->towel = this;
        droplet->object().SetActive(true);
    }
    MarkWetSpot();
}

// Call it once per droplet: with the list already empty, another call would run the ending again
// and advance the controller twice.
void Towel::RemoveElementFoam(const Droplet& droplet) {
    std::erase_if(Droplets, [&droplet](const auto& wet) { return wet.get() == &droplet; });
    if (!Droplets.empty()) return MarkWetSpot();

    const Ref<SceneObject> gauge = ViewDiapers::instance->indicProgressMinigame;
    // Bound to the gauge and not to the towel, whose object `NextStepTowel` switches off before
    // the half second is over.
    Tween::DelayedCall(kGaugeLingers, Bind(gauge, [gauge] { gauge->SetActive(false); }));
    MolloControllerDiapers::instance->NextStepTowel();
    AudioController::StopSound(kRubbingSound);
}

void Towel::MarkWetSpot() const {
    wetSpot->transform().SetPosition(Droplets.back()->transform().Position());
}

void Towel::Update() {
    // The release comes before the following, so the towel does not chase the pointer in the frame
    // in which it goes home.
    if (Input::WasMouseReleased()) PutBack();
    if (move) FollowPointer(transform(), speed);
    UpdateFinger();
}

void Towel::PutBack() {
    transform().SetPosition(startPos);
    move = false;
}

void Towel::UpdateFinger() {
    timer += Time::Delta();
    if (Input::IsMouseHeld()) {
        timer = 0;
        finger->SetActive(false);
    } else if (timer > fingerTimerPlay && switchOnOffFinger) {
        finger->SetActive(true);
    }
}

void Towel::OnTriggerEnter(Collider2D& other) {
    if (IsWetBaby(other)) AudioController::PlaySound(kRubbingSound, StreamGroup::FX, 1, /*loop=*/true);
}

void Towel::OnTriggerExit(Collider2D& other) {
    if (IsWetBaby(other)) AudioController::StopSound(kRubbingSound);
}

}  // namespace nursery
