/*
 * Lets the child drag the napkin over the baby's face until the dirt reports itself cleaned, then
 * sends the napkin into the bin. Dragging only moves the object; the wiping comes from the trigger
 * contacts, which are passed on to whatever IWashable they touch. OnDirtCleaned leads to EndGame,
 * and the napkin returns to its first place for the next time.
 */
#include "game/rooms/kitchen/clean_face/clean_face_minigame.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"

namespace nursery::kitchen {
namespace {

constexpr float kThrowSeconds = 2;
/// Above the napkin, which so disappears into it.
constexpr int kBinOrder = 70;

void PointAtNapkin() {
    KitchenTutorials::Offer("Napkin");
}

void StopPointing() {
    Hints::Cancel(kNapkinHint);
    KitchenTutorials::Hide("Napkin");
}

}  // namespace

void CleanFaceMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _dirt = PersonAs<KitchenPerson>().DirtOnFace();
    _dirt->Hide();
    _dirt->OnDirtCleaned += Bind(this, &CleanFaceMinigame::EndGame);
    // Taken once, before any drag, as the place to come back to after the bin. `startPosition` is
    // a different value, renewed at each touch.
    StartPoz = transform().Position();
    _collider = Get<Collider2D>();
    _collider->SetEnabled(false);
}

// The dirt and the pointing hand appear at once, but the base class's own begin and the collider
// wait for `_missionDelay` in OfferNapkin.
void CleanFaceMinigame::BeginMinigameSelection() {
    PointAtNapkin();
    _dirt->Show();
    _isFirstTouched = false;
    AudioController::PlayVoice("tg-78");
    Invoke(&CleanFaceMinigame::OfferNapkin, _missionDelay);
}

void CleanFaceMinigame::OfferNapkin() {
    BaseMiniGame::BeginMinigameSelection();
    _collider->SetEnabled(true);
}

void CleanFaceMinigame::OnDrag(const PointerEvent& event) {
    if (!EnabledState) return;
    StopPointing();
    ShowWipingProgress(true);
    _lastEventData = event;
    // Raised at the first drag of a round, not when the napkin is offered.
    if (!std::exchange(_isFirstTouched, true)) OnMinigameShown.Raise(*this);
    // The share is limited to 1, so the napkin never overshoots the finger. At speed 900 and sixty
    // frames a second it is 900 / 60 = 15, cut to 1, and the napkin sits right on the finger; a
    // speed of 30 would cover half the distance each frame.
    const float share = Clamp01(Time::Delta() * speed);
    transform().SetPosition(glm::mix(Vec2(transform().Position()), event.WorldPosition(), share));
}

// A napkin let go too early goes back to where this drag began, and the hand points at it again.
void CleanFaceMinigame::OnPointerUp(const PointerEvent&) {
    if (!EnabledState) return;
    transform().SetPosition(startPosition);
    PointAtNapkin();
}

void CleanFaceMinigame::OnTriggerEnter(Collider2D& other) {
    if (auto* washable = other.Find<IWashable>()) washable->StartWash();
}

void CleanFaceMinigame::OnTriggerStay(Collider2D& other) {
    if (auto* washable = other.Find<IWashable>()) washable->Wash();
}

void CleanFaceMinigame::OnTriggerExit(Collider2D& other) {
    if (auto* washable = other.Find<IWashable>()) washable->EndWash();
}

void CleanFaceMinigame::EndGame() {
    StopPointing();
    _collider->SetEnabled(false);
    AudioController::PlaySound("throwGarbage");
    _trashBox->sortingOrder = kBinOrder;
    // The flight takes two seconds and the napkin goes home only when it is over, while
    // ReportFinished below does not wait for it.
    Tween::MoveAlong(transform(), Tween::PointsOf(*PoinsMove), kThrowSeconds, PathType::CatmullRom)
        .OnComplete(Bind(this, [this] {
            AudioController::PlaySound("SalfetkaInMusor");
            transform().SetPosition(StartPoz);
        }));
    // The face may come clean while the finger is still down. Ending the drag keeps it from
    // pulling at the napkin during the flight.
    if (_lastEventData) _lastEventData->CancelDrag();
    ReportFinished();
}

}  // namespace nursery::kitchen
