/*
 * Lets the child drag the blanket off the woken baby on a night visit. The lamp first calls
 * `SetStartGameplay` to show or hide the blanket, and calls `BeginMinigameSelection` once the
 * light is on. Presses and drags then update the pull, and the first pull that is long enough runs
 * `RemoveBlanket`, which ends the game. The collider is the gate: it is off until the voices have
 * ended, and off again after the removal.
 */
#include "game/rooms/bedroom/blankets/blanket_removing_minigame.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bedroom/bedroom_tutorials.h"
#include "game/rooms/bedroom/vivacity.h"
#include "game/state/record/progress.h"

namespace nursery::bedroom {
namespace {

constexpr char kHint[] = "BlanketRemoving";

constexpr int kFlyingOrder = 40;
constexpr float kFlightDistance = 7;
constexpr float kFlightDegrees = 25;
constexpr float kFlightSeconds = 0.7f;

}  // namespace

void BlanketRemovingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    PersonAs<BedRoomPerson>().TuckIn(object());
    _collider = Get<Collider2D>();
    _collider->SetEnabled(false);
}

// Needs `SetDayTime` first: `_dayTime` starts as day, and by day this changes nothing.
void BlanketRemovingMinigame::SetStartGameplay(bool isOnBaby) {
    if (_dayTime != Season::Night) return;
    object().SetActive(isOnBaby);
    Get<SpriteRenderer>().sprite =
        SpreadBlanket(_availableSkins, Progress::game().GetBlanketByType(_minigamePerson->BabyType()));
}

void BlanketRemovingMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    const PlayingSound voices = AudioController::PlaySound({"tg-24", "tg-25"}, StreamGroup::VOICE);
    Tween::DelayedCall(voices.TimeLeft(), Bind(this, [this] { _collider->SetEnabled(true); }));
    BedroomTutorials::Offer(kHint);
}

void BlanketRemovingMinigame::OnPointerDown(const PointerEvent& event) {
    _startDragPosition = event.WorldPosition();
    Hints::Cancel(kBlanketSwipeHint);
    BedroomTutorials::Hide(kHint);
    OnMinigameShown.Raise(*this);
}

void BlanketRemovingMinigame::OnPointerUp(const PointerEvent&) {
    if (EnabledState) BedroomTutorials::Offer(kHint);  // A tap was not enough: show the drag again.
}

void BlanketRemovingMinigame::OnDrag(const PointerEvent& event) {
    _lastDragData = event;
    const Vec2 way = glm::abs(Pull());
    // Each axis is measured alone. With the default of 1, a pull of (0.9, 0.9) is not enough,
    // although it is about 1.27 long.
    if (EnabledState && std::max(way.x, way.y) > _deltaToRemove) RemoveBlanket();
}

void BlanketRemovingMinigame::RemoveBlanket() {
    AudioController::PlaySound("OffOdialko");
    AddVivacityStep();
    _minigamePerson->AddAnim(_personReactionAnimations, true);
    _collider->SetEnabled(false);
    _lastDragData.CancelDrag();
    FlingCopy();
    ReportFinished();
    object().SetActive(false);
}

/// The blanket itself is gone at once; a copy sails off the way it was pulled.
void BlanketRemovingMinigame::FlingCopy() const {
    // A separate object, because the blanket's own is switched off right after this and could not
    // show the flight.
    SceneObject& copy = object().scene().Create("FlyingBlanket");
    auto& picture = copy.Add<SpriteRenderer>(Get<SpriteRenderer>().sprite, kFlyingOrder);
    // A pull longer than `_deltaToRemove` gives a direction of length 1: (3, 4) becomes (0.6,
    // 0.8), so the copy moves by (4.2, 5.6) and turns by 15 degrees. The lower bound avoids
    // dividing by zero if `RemoveBlanket` is called without a pull.
    const Vec2 direction = Pull() / std::max(glm::length(Pull()), _deltaToRemove);
    copy.transform().SetPosition(transform().Position());
    Tween::MoveBy(copy.transform(), direction * kFlightDistance, kFlightSeconds);
    Tween::RotateBy(copy.transform(), direction.x * kFlightDegrees, kFlightSeconds);
    Tween::Fade(picture, 0, kFlightSeconds).SetEase(Ease::InQuad);
    copy.Destroy(kFlightSeconds);
}

}  // namespace nursery::bedroom
