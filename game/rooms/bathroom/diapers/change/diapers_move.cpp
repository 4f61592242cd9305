/*
 * Carries the old diaper to the bin in two stages and then tells the controller to go on.
 * CanMove() must arm it before MoveToTrash(), called by the controller or by a tap, can start
 * Fly().
 */
#include "game/rooms/bathroom/diapers/change/diapers_move.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/bathroom/diapers/mollo_controller_diapers.h"
#include "game/rooms/bathroom/diapers/visit.h"

namespace nursery {
namespace {

constexpr Vec2 kAboveBin{6.499118f, 2.5f};
constexpr float kRiseSeconds = 1;
constexpr float kDropSeconds = 1;
constexpr float kScaleInBin = 0.6f;
constexpr float kSweepSeconds = 0.9f;

}  // namespace

void DiapersMove::Start() {
    gameObj = object().scene().root().FindDescendant("1NewPoint");
    Point1 = object().scene().root().FindDescendant("1Poin");
}

void DiapersMove::CanMove() {
    isWork = true;
    Get<Collider2D>().SetEnabled(true);
}

void DiapersMove::MoveToTrash() {
    if (!isWork || isMusor || isNew) return;
    // Disarmed before the flight starts, so a second tap on the diaper is ignored.
    isWork = false;
    if (!diapers::IsAfterBath()) StartRoutine(Fly());
}

Routine DiapersMove::Fly() {
    co_await Tween::Move(transform(), kAboveBin, kRiseSeconds);
    isMusor = true;
    Get<Collider2D>().SetEnabled(false);
    // Not awaited, so the diaper shrinks while it drops; both take one second, and the whole
    // flight two.
    Tween::Scale(transform(), kScaleInBin, kDropSeconds);
    co_await Tween::Move(transform(), _trash->Position(), kDropSeconds).SetEase(Ease::InQuad);
    _wishCloud->HideCloud();
    AudioController::PlaySound("SalfetkaInMusor");
    Get<Skeleton>().SetClip("BottomOpenIdle");
    // Raised last, when the diaper is in the bin, since listeners take it as the sign to move on.
    MolloControllerDiapers::OnShowStepTutorial().Raise();
}

void DiapersMove::OnTriggerEnter(Collider2D& other) {
    if (other.object().name() != "Left") return;
    isMusor = true;
    Tween::MoveAlong(transform(), {gameObj->transform().Position(), Point1->transform().Position()}, kSweepSeconds,
                     PathType::CatmullRom);
}

}  // namespace nursery
