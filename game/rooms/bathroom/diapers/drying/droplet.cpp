/*
 * Fades a droplet while the towel touches it and fills the shared gauge at the same pace; lifting
 * the towel pauses both, and the time already spent is kept.
 */
#include "game/rooms/bathroom/diapers/drying/droplet.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "game/rooms/bathroom/diapers/drying/towel.h"
#include "game/rooms/bathroom/diapers/view_diapers.h"

namespace nursery {
namespace {

constexpr float kDropletsInGauge = 17;
/// So that the last glimpse of it is nothing at all.
constexpr float kAlphaLead = 0.01f;

bool IsTowel(const Collider2D& collider) {
    return collider.object().name() == "Towel";
}

}  // namespace

void Droplet::OnTriggerEnter(Collider2D& other) {
    if (IsTowel(other)) isHide = true;
}

void Droplet::OnTriggerExit(Collider2D& other) {
    if (IsTowel(other)) isHide = false;
}

void Droplet::Update() {
    if (!isHide) return;
    timeHide -= Time::Delta();
    Slider& gauge = ViewDiapers::instance->Gauge();
    // Over its whole `_timeHide` a droplet adds about 1/17, however long that is: with 2 seconds,
    // a frame of 0.1 adds 0.1 / 34.
    gauge.SetValue(gauge.Value() + Time::Delta() / (_timeHide * kDropletsInGauge));
    sprite->SetAlpha(std::max(timeHide - kAlphaLead, 0.0f));
    if (timeHide > 0) return;
    isHide = false;
    towel->RemoveElementFoam(*this);
    object().SetActive(false);
}

}  // namespace nursery
