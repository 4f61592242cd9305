/*
 * Works out how far one minigame raises the indicator: the controller's `DynamicPercent`, or a
 * fixed 20 when there is no controller.
 */
#include "game/rooms/bedroom/vivacity.h"

#include "game/rooms/bedroom/bedroom_controller.h"

namespace nursery::bedroom {
namespace {

constexpr float kStepWithoutController = 20;

}  // namespace

float VivacityStep() {
    return BedroomController::instance ? BedroomController::instance->DynamicPercent() : kStepWithoutController;
}

void AddVivacityStep() {
    Vivacity().MoveIndicators(IndicatorPanel::MoveIndicator::Up, VivacityStep());
}

}  // namespace nursery::bedroom
