#include "game/rooms/gameroom/puzzle/pazzle_item.h"

#include <charconv>

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/drag_toward.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"

namespace nursery::gameroom {
namespace {

constexpr int kRestingOrder = 1;
constexpr int kHeldOrder = 2;
constexpr float kHeldScale = 1.3f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kSwipeVolume = 0.5f;
/// How near its place a piece must be let go to snap in.
constexpr float kSnapRadius = 1;
constexpr float kSnapSeconds = 0.2f;
constexpr float kReturnSeconds = 0.4f;
constexpr float kShakeSeconds = 0.8f;
constexpr float kShakeStrength = 1;
constexpr int kShakeVibrato = 1;
constexpr float kShakeRandomness = 180;

/// Its place among the placed-piece flags: "1" is 0.
int FlagIndex(const SceneObject& piece) {
    int number = 0;
    std::from_chars(piece.name().data(), piece.name().data() + piece.name().size(), number);
    return number - 1;
}

}  // namespace

void PazzleItem::Prepare() {
    // A piece set in an earlier turn goes back to the tray: the same picture would otherwise start whole.
    if (!_trayPlace) _trayPlace = transform().LocalPosition();
    Tween::KillOn(transform());
    transform().SetLocalPosition(*_trayPlace);
    transform().SetLocalScale(1);
    _spriteRenderer = Get<SpriteRenderer>();
    _spriteRenderer->sortingOrder = kRestingOrder;
    _collider = Get<Collider2D>();
    _collider->SetEnabled(true);
    _startPoz = transform().Position();
}

void PazzleItem::OnPointerDown(const PointerEvent&) {
    // Caught on its way back, the piece is the child's again: the flight would tug it out of the finger.
    if (_flight.IsActive()) {
        _flight.Kill();
        Returned();
    }
    _spriteRenderer->sortingOrder = kHeldOrder;
    Tween::Scale(transform(), kHeldScale, kScaleSeconds);
    AudioController::PlaySound("SwipePuzzle", StreamGroup::FX, kSwipeVolume);
}

void PazzleItem::OnDrag(const PointerEvent& pointer) {
    DragToward(transform(), pointer, Speed, 0);
}

void PazzleItem::OnPointerUp(const PointerEvent&) {
    if (glm::distance(transform().Position(), _target->Position()) < kSnapRadius) {
        _collider->SetEnabled(false);
        Tween::Move(transform(), _target->Position(), kSnapSeconds).OnComplete(Bind(this, &PazzleItem::Placed));
    } else {
        AudioController::PlaySound("NoRightPuzzle");
        _flight = Tween::Move(transform(), _startPoz, kReturnSeconds).OnComplete(Bind(this, &PazzleItem::Returned));
    }
    Tween::Scale(transform(), 1, kScaleSeconds);
}

void PazzleItem::Placed() {
    OnPuzzleSetToRightPlace.Raise(*this);
    const int flag = FlagIndex(object());
    if (const auto tutorials = GameRoomTutorials::instance; tutorials && flag >= 0 && flag < 4) {
        tutorials->arrPuzzleItems[static_cast<std::size_t>(flag)] = 1;
    }
    Tween::ShakeScale(transform(), kShakeStrength, kShakeSeconds, kShakeVibrato, kShakeRandomness);
    AudioController::PlaySound("RightPuzzl");
    _spriteRenderer->sortingOrder = kRestingOrder;
}

void PazzleItem::Returned() {
    OnPuzzleSetToWrongPlace.Raise();
    _spriteRenderer->sortingOrder = kRestingOrder;
}

}  // namespace nursery::gameroom
