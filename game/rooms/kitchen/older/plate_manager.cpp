/*
 * Serves the porridge, counts the spoonfuls and sends the plate to the sink. ShowPlate resets
 * plate, porridge, spoon and count together, and from then on the spoon's mouth event drives Fed.
 * The last spoonful, or the mini-game's end action, leads to FlyPlate. From there control passes
 * through tween completions: the flight ends in Landed, the sinking ends in Sunk, and Sunk ends
 * the mini-game and hides what is left.
 */
#include "game/rooms/kitchen/older/plate_manager.h"

#include <charconv>

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"
#include "game/rooms/kitchen/plate_flight.h"
#include "game/state/campaign/free_play.h"

namespace nursery::kitchen {
namespace {

using namespace plate_flight;

/// How far the porridge sinks in all, as it is eaten.
constexpr float kPorridgeSink = 0.4f;
constexpr float kEndOfPlay = 0.1f;

}  // namespace

void PlateManager::Wake() {
    instance = this;
}

void PlateManager::Start() {
    Spoon->OnFoodTouched += Bind(this, [] { MolloControllerKitchen::instanse->AddAnim({"3_Eat1", "3_Eat2"}); });
    Spoon->OnMouthTouched += Bind(this, &PlateManager::Fed);
}

Color PlateManager::Porridge() const {
    // The 1 stands if col holds no number. Otherwise "3" gives index 2, the third colour. Colors
    // must not be empty, since at() throws then.
    int number = 1;
    std::from_chars(col.data(), col.data() + col.size(), number);
    return Colors.at(static_cast<std::size_t>(IndexOrDefault(number - 1, Colors.size())));
}

void PlateManager::ShowPlate() {
    // The exchange runs before the mode is tested, so free play also uses up the one-time voice.
    if (!std::exchange(Progress::tutorial().IsPlateSound, true) && !IsFreePlay()) AudioController::PlaySound("tg-47");
    Plate->transform().SetPosition(StartPlatePoint->Position());
    Plate->transform().SetLocalScale(kRestingScale);
    Water->transform().SetLocalPosition(kFoodPlace);
    Water->transform().SetLocalScale(1);
    Water->object().SetActive(true);
    Water->color = Porridge();
    Spoon->SetColor(Porridge());
    spoonfuls = 0;
    Plate->SetActive(true);
    Spoon->Show();
    Mouth->SetActive(true);
    // Bound anew for each plate, because FlyPlate clears it.
    KitchenView::instance->RandomGameA.EndGameAction = Bind(this, &PlateManager::Hide);
}

/// The mend for a porridge that would never end: five spoonfuls clear the plate and the visit goes on.
void PlateManager::Fed() {
    // The plate stays active during its flight, so the count is tested too; a late touch would
    // otherwise advance the game twice.
    if (!Plate->IsActiveSelf() || spoonfuls >= kSpoonfuls) return;
    ++spoonfuls;
    MolloControllerKitchen::instanse->AddAnim({"3_Eat3", "3_Like", "3_Idle"});
    Transform& porridge = Water->transform();
    // Each spoonful lowers the porridge by 0.4 / 5 = 0.08, and ShowPlate puts it back.
    porridge.SetLocalPosition(porridge.LocalPosition() - Vec3(0, kPorridgeSink / kSpoonfuls, 0));
    if (spoonfuls < kSpoonfuls) return;
    Hide();
    if (!IsFreePlay()) KitchenView::instance->NextStepGame();
}

void PlateManager::FlyPlate() {
    if (!IsFreePlay()) AudioController::PlaySound("tg-58");
    // Sunk ends the mini-game itself. The action is dropped first so that this end cannot lead
    // back into another flight.
    KitchenView::instance->RandomGameA.EndGameAction = nullptr;
    Spoon->Hide();
    Mouth->SetActive(false);
    Transform& plate = Plate->transform();
    Tween::Scale(plate, kFarScale, kFlightSeconds);
    Tween::MoveAlong(plate, {plate.Position(), CentrePlatePoint->Position(), End1PlatePoint->Position()},
                     kFlightSeconds, PathType::CatmullRom)
        .OnComplete(Bind(this, &PlateManager::Landed));
}

void PlateManager::Landed() {
    Plaska->SetActive(true);
    // Only the height of the end point is used; the plate sinks straight down from where it
    // landed.
    Tween::MoveY(Plate->transform(), End2PlatePoint->Position().y, kSinkSeconds)
        .OnComplete(Bind(this, &PlateManager::Sunk));
}

void PlateManager::Sunk() {
    AudioController::PlaySound("plateSink");
    KitchenView::instance->RandomGameA.EndMiniGame(kEndOfPlay);
    Plate->SetActive(false);
    Mouth->SetActive(false);
    Plaska->SetActive(false);
}

}  // namespace nursery::kitchen
