/*
 * Picks the meal from the campaign step and plays its row one minigame at a time. Wake chooses the
 * run before OpenVisit starts, because the sequence, the rows and the satiety shares all depend on
 * it. StartNextMinigame then begins each turn, while the begin and shown handlers switch the
 * impatience clock that Update counts. Rises of the slider are also written to the record, a
 * gradual one when it ends.
 */
#include "game/rooms/kitchen/kitchen_controller.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_rows.h"
#include "game/state/campaign/game_manager.h"
#include "game/state/needs/task.h"
#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kGreetingSeconds = 1;
constexpr int kPorridgePercent = 100;
/// A little over, so that two whole shares still fill the slider.
constexpr int kBottlePercent = 103;
/// A rise may run this far past its end.
constexpr float kOvershoot = 1.01f;
constexpr float kPercent = 0.01f;

KitchenPerson& AsKitchenPerson(BaseMiniGamePerson& baby) {
    return baby.Get<KitchenPerson>();
}

}  // namespace

void KitchenController::Wake() {
    Instance = this;
    RoomController::Wake();
    Input::SetMultiTouch(false);
    ChooseRun();
}

void KitchenController::ChooseRun() {
    if (GameManager::instance().CampaignItem().step == static_cast<int>(Task::KitchenBottle)) {
        _sequenceType = KitchenType::BottleSequence;
        _sequenceReadyMinigames = _bottleFeedSequence;
        // Counted once per visit and kept, so the shares stay the same when StartNextMinigame
        // advances the row at the finale.
        _muchGamesSatiety_Bottle = MuchMinigamesWithFillingSatiety_Bottle(true);
        _muchAllGames_Bottle = MuchMinigamesWithFillingSatiety_Bottle(false);
    } else {
        _sequenceType = KitchenType::PorridgeSequence;
        _sequenceReadyMinigames = _porridgeDeedSequence;
        _muchGamesSatiety_Porridge = MuchMinigamesWithFillingSatiety_Porridge(true);
        _muchAllGames_Porridge = MuchMinigamesWithFillingSatiety_Porridge(false);
    }
}

int KitchenController::MuchMinigamesWithFillingSatiety_Bottle(bool isSatiety) {
    using enum bottle_run::Entry;
    const VisitRows& rows = arrBottleSequence();
    return isSatiety ? rows.Count({Bottle, Cookies}) : rows.Count({Bottle, Fly, Cookies});
}

int KitchenController::MuchMinigamesWithFillingSatiety_Porridge(bool isSatiety) {
    using enum porridge_run::Entry;
    const VisitRows& rows = arrPorridgeSequences();
    return isSatiety ? rows.Count({Porridge, Juice, Cookies}) : rows.Count({Porridge, Juice, Fly, Cookies});
}

const VisitRows& KitchenController::Rows() const {
    return IsBottleRun() ? arrBottleSequence() : arrPorridgeSequences();
}

Routine KitchenController::OpenVisit() {
    ResumeVisit();
    co_await NextFrame();
    InitalizeMinigames();
    InitializeWishCloud();
    CheckCompletedMinigames();
    RestoreSatiety();
    AsKitchenPerson(SelectedBaby()).PlayHappyReaction();
    co_await Seconds(kGreetingSeconds);
    StartRoutine(StartNextMinigame());
}

void KitchenController::RestoreSatiety() {
    float& saved = Progress::game().IndicatorSatiety;
    // `saved` refers to the record itself, so a visit at its first minigame clears the stored
    // value too; a later index shows it again.
    if (_currentGameIndex == 0) saved = 0;
    Slider->SetValue(saved);
}

Routine KitchenController::StartNextMinigame() {
    co_await NextFrame();
    SaveResumePoint();
    BaseMiniGame& next = ProtectionArrayLengthOutside();
    // A slider that is already full puts the next minigame off until the celebration is over.
    if (Slider->Value() >= 1) {
        Celebrate();
        MyUtils::StartTimer(kCelebrationSeconds, Bind(next, &BaseMiniGame::BeginMinigameSelection));
    } else {
        next.BeginMinigameSelection();
    }
    // Asked before the counter goes up. With two minigames between bib and finale, a counter that
    // starts at 0 for the bib is 3 at the finale, where 3 > 2 first holds.
    if (IsRowPlayed()) Rows().Advance();
    ++_counterForGameIndex;
}

TasksNames KitchenController::FinishedTask(Babyes baby) const {
    const bool wasBottle = Progress::game().savedSteps[baby].front() == static_cast<int>(TasksNames::TG_Feed_a_bottle);
    return wasBottle ? TasksNames::TG_Feed_a_bottle : TasksNames::TG_Feed_with_pap;
}

void KitchenController::MinigameBeginHandler(BaseMiniGame& begunMinigame) {
    RoomController::MinigameBeginHandler(begunMinigame);
    if (begunMinigame.MinigameIcon()) AsKitchenPerson(SelectedBaby()).CloudReaction();
    if (begunMinigame.IsSetlectable()) IsAngry = true;
}

void KitchenController::MinigameShownHandler(BaseMiniGame& shownMinigame) {
    IsAngry = false;
    _currentAngryTime = 0;
    RoomController::MinigameShownHandler(shownMinigame);
}

void KitchenController::Update() {
    if (!IsAngry) return;
    _currentAngryTime += Time::Delta();
    if (_currentAngryTime < _angryDelayDelta) return;
    _currentAngryTime = 0;
    AsKitchenPerson(SelectedBaby()).Angry();
}

float KitchenController::DynamicPercent() const {
    if (MuchGamesSatiety() == 0) return 0;
    // Whole-number division drops the remainder: on the porridge run three feeding minigames get
    // 100 / 3 = 33 each, on the bottle run two get 103 / 2 = 51.
    const int wholePercent = (IsBottleRun() ? kBottlePercent : kPorridgePercent) / MuchGamesSatiety();
    return static_cast<float>(wholePercent);
}

void KitchenController::AddSatiety(float amount) {
    Slider->SetValue(Slider->Value() + amount);
    Progress::game().IndicatorSatiety = Slider->Value();
}

// Each frame sets the slider from `start`, not from its present value, so another change made
// during the rise is overwritten. With `time` 2 and frames of 0.02 seconds, t climbs by 0.01; at
// `persent` 50 and t = 0.5 the slider stands 0.25 above `start`. `time` is a divisor and has to be
// above 0.
Routine KitchenController::MoveIndicator(float time, float persent) {
    const float start = Slider->Value();
    for (float t = Time::Delta() / time; t <= kOvershoot; t += Time::Delta() / time) {
        Slider->SetValue(start + t * persent * kPercent);
        co_await NextFrame();
    }
    Progress::game().IndicatorSatiety = Slider->Value();
}

}  // namespace nursery::kitchen
