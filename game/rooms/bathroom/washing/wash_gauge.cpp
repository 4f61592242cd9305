/*
 * Finds the room's slider anew on each call, so no pointer to it is kept from one room to the
 * next.
 */
#include "game/rooms/bathroom/washing/wash_gauge.h"

#include "engine/ui/controls/slider.h"
#include "game/rooms/bathroom/bathroom_controller.h"

namespace nursery::bathroom {
namespace {

Slider* FindBar() {
    const auto& room = BathroomController::instance;
    return room && room->indicProgressMinigame ? room->indicProgressMinigame->Find<Slider>() : nullptr;
}

}  // namespace

void WashGauge::ShowEmpty() {
    if (Slider* bar = FindBar()) {
        bar->object().SetActive(true);
        // `Hide` leaves the value as it was, so the bar has to be emptied here.
        bar->SetValue(0);
    }
}

void WashGauge::Add(float share) {
    // Shares add up from the last `ShowEmpty`: ten sponge steps of 0.029 make 0.29.
    if (Slider* bar = FindBar()) bar->SetValue(bar->Value() + share);
}

void WashGauge::Hide() {
    if (Slider* bar = FindBar()) bar->object().SetActive(false);
}

}  // namespace nursery::bathroom
