/*
 * Runs the spoon-feeding turn as a count of scoops. BeginMinigameSelection works out the satiety
 * per spoonful and lays the table, after which the two Spoon events bound in Initialize drive the
 * turn. A scoop raises the count and shrinks the porridge; a touch of the mouth pays out satiety
 * and checks that count. The last mouthful starts the plate's flight to the sink and a timer that
 * reports the finish.
 */
#include "game/rooms/kitchen/feeding/porrige_feeding_minigame.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/rooms/kitchen/plate_flight.h"
#include "game/state/campaign/free_play.h"
#include "game/state/record/progress.h"

namespace nursery::kitchen {
namespace {

using namespace plate_flight;

constexpr float kLookSeconds = 0.15f;
constexpr float kLookAwaySeconds = 0.1f;
constexpr float kFinishDelay = 2.9f;

void ExplainOnce() {
    const bool wasExplained = std::exchange(Progress::tutorial().IsPlateSound, true);
    if (!wasExplained && !IsFreePlay()) AudioController::PlaySound("tg-47");
}

}  // namespace

void PorrigeFeedingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _kitchenPerson = PersonAs<KitchenPerson>();
    _mouthCollider = _kitchenPerson->MouthCollider();
    _spoon->OnFoodTouched += Bind(this, &PorrigeFeedingMinigame::TakeSpoonWithFoodHandler);
    _spoon->OnMouthTouched += Bind(this, &PorrigeFeedingMinigame::PutFoodIntoMouthHandler);
}

void PorrigeFeedingMinigame::SetPorridgeColor(Color color) {
    _foodInPlateSR->color = color;
    _spoon->SetColor(color);
}

void PorrigeFeedingMinigame::BeginMinigameSelection() {
    if (const auto kitchen = KitchenController::Instance) {
        kitchen->isSpoon = true;
        // The slider runs to 1, so the percentage is divided by 100 as well as by the spoonfuls: a
        // share of 50 over 5 spoonfuls gives 50 / 500 = 0.1 each.
        _indicator_step = kitchen->DynamicPercent() / static_cast<float>(_targetTakenFoodCount * 100);
    }
    KitchenTutorials::Offer("Spoon");
    BaseMiniGame::BeginMinigameSelection();
    _countOfTakenFood = 0;
    ExplainOnce();
    LayTable();
}

// Undoes what the scoops and the last TakePlateAway left: a shrunken plate at the sink, small
// porridge, and a hidden spoon and mouth collider.
void PorrigeFeedingMinigame::LayTable() {
    _plate->SetPosition(_plateStartPostion->Position());
    _plate->SetLocalScale(kRestingScale);
    _plate->object().SetActive(true);
    _foodInPlateSR->transform().SetLocalPosition(kFoodPlace);
    _foodInPlateSR->transform().SetLocalScale(1);
    _foodInPlateSR->object().SetActive(true);
    _spoon->transform().SetPosition(_spoonStartPoint->Position());
    _spoon->Show();
    _mouthCollider->object().SetActive(true);
}

void PorrigeFeedingMinigame::TakeSpoonWithFoodHandler() {
    // Counted at the scoop, so IsPlateEmpty is already true while the last spoonful is on its way.
    // With a step of 0.08 the porridge goes from 1 to 0.92, 0.84, 0.76 and 0.68, and is hidden at
    // the fifth scoop.
    ++_countOfTakenFood;
    Transform& food = _foodInPlateSR->transform();
    food.SetLocalScale(food.LocalScale() - step);
    food.Translate({0, -step});
    if (IsPlateEmpty()) food.object().SetActive(false);

    _kitchenPerson->AddAnim(_eatingAnimations, true);
    _kitchenPerson->SetEyesFocusObject(_kitchenPerson->eyesFocus);
    _kitchenPerson->ChangeFocus(true, kLookSeconds);
}

void PorrigeFeedingMinigame::PutFoodIntoMouthHandler() {
    _kitchenPerson->ChangeFocus(false, kLookAwaySeconds);
    if (const auto kitchen = KitchenController::Instance) {
        kitchen->AddSatiety(_indicator_step);
        // Has to be settled here, since Spoon::PutFood asks for the plate hint right after this
        // handler; false on the last mouthful keeps that hint away.
        kitchen->isSpoon = !IsPlateEmpty();
    }
    if (!IsPlateEmpty()) {
        _kitchenPerson->AddAnim(std::vector<std::string>{"3_Eat3", "3_Idle"}, true);
        return;
    }
    KitchenTutorials::Hide("Spoon");
    _kitchenPerson->AddAnim({"3_Eat3", "3_Like", "3_Idle"}, true);
    StartRoutine(TakePlateAway());
    Invoke([this] { ReportFinished(); }, kFinishDelay);
}

Routine PorrigeFeedingMinigame::TakePlateAway() {
    AudioController::PlaySound("tg-58");
    // Not awaited, so the plate shrinks while it flies; both take kFlightSeconds.
    Tween::Scale(_plate, kFarScale, kFlightSeconds);
    co_await Tween::MoveAlong(_plate, Tween::PointsOf(*_plateMovingPoints), kFlightSeconds, PathType::CatmullRom);
    _plaska->SetActive(true);
    co_await Tween::MoveY(_plate, _plateHidePoint->Position().y, kSinkSeconds);
    AudioController::PlaySound("plateSink");
    _plate->object().SetActive(false);
    _spoon->Hide();
    _mouthCollider->object().SetActive(false);
    _plaska->SetActive(false);
}

}  // namespace nursery::kitchen
