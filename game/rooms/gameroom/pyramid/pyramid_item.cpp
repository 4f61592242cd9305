/*
 * Moves one ring between the pole, the child's finger and the place where it came to rest. Physics
 * drives it while it lies loose; from the touch on it is off, and the drag and the tweens move it
 * instead. Letting go compares its number with the pyramid's: the right ring ends in Landed, which
 * passes the turn on, and a wrong one in Returned, which frees it again.
 */
#include "game/rooms/gameroom/pyramid/pyramid_item.h"

#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/drag_toward.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/pyramid/pyramid.h"

namespace nursery::gameroom {
namespace {

constexpr float kHeldZ = -8;
constexpr float kStraightenSeconds = 1;
constexpr float kSwipeVolume = 0.4f;
/// A ring let go this near its place slips on at once; from further off it glides.
constexpr float kNearPlace = 1;
constexpr float kSlipSeconds = 0.2f;
constexpr float kGlideSeconds = 1.5f;
constexpr float kReturnSeconds = 1;
constexpr int kRings = 5;
constexpr int kRestingOrder = 2;
constexpr int kTurnOrder = 3;

// Clears the hints of all five rings, whichever one was touched.
void HideRingHints() {
    for (int ring = 0; ring < kRings; ++ring) {
        Hints::Cancel(kFirstRingHint + ring);
        GameRoomTutorials::Hide(PyramidPartHint(ring));
    }
}

}  // namespace

// The order matters: `startPos` is read after the move, so it holds the place on the pole, and the
// body and collider are fetched before EnablePhysics uses them. Local positions are copied as they
// are, so ring and place must share a parent. Physics ends up on, for the blast to push the ring.
void PyramidItem::Initalize(Pyramid& pyramid) {
    _pyramid = pyramid;
    transform().SetLocalPosition(_startPosition->LocalPosition());
    transform().SetLocalRotation(0);
    SetTurn(false);
    _rb = Get<Rigidbody2D>();
    _collider = Get<Collider2D>();
    startPos = transform().LocalPosition();
    startRot = 0;
    EnablePhysics(true);
}

void PyramidItem::EnablePhysics(bool isOn) {
    _collider->SetEnabled(isOn);
    _rb->bodyType = isOn ? BodyType::Dynamic : BodyType::Kinematic;
    _rb->simulated = isOn;
}

void PyramidItem::ResetLocalPosition() {
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRot);
}

void PyramidItem::SetStartPoz() {
    StartPozAfterBomba = transform().LocalPosition();
    StartRotAfterBomba = transform().LocalRotation();
}

void PyramidItem::SetTurn(bool isTurn) {
    Get<SpriteRenderer>().sortingOrder = isTurn ? kTurnOrder : kRestingOrder;
    // Touches inside the pyramid go to the last in the tree.
    if (isTurn) object().SetAsLastSibling();
}

void PyramidItem::OnPointerDown(const PointerEvent&) {
    if (!IsDragable) return;
    move = true;
    // A body still simulated would fall and collide against the drag.
    EnablePhysics(false);
    Tween::RotateLocal(transform(), startRot, kStraightenSeconds);
    HideRingHints();
}

void PyramidItem::OnDrag(const PointerEvent& pointer) {
    // `move` is set only by an accepted touch, so a drag that began on a locked ring does nothing.
    if (move) DragToward(transform(), pointer, Speed, kHeldZ);
}

void PyramidItem::OnPointerUp(const PointerEvent&) {
    if (!IsDragable) return;
    HideRingHints();
    // Locked while it flies, so that it can't be caught halfway. Returned or the next
    // UpCurentNumber unlocks it.
    IsDragable = false;
    AudioController::PlaySound("SwipePuzzle", StreamGroup::FX, kSwipeVolume);
    move = false;
    if (number == _pyramid->GetCurentNumber()) {
        // On the plane of the room: a held ring is lifted towards the viewer.
        const bool isNear = glm::distance(Vec2(transform().LocalPosition()), Vec2(startPos)) < kNearPlace;
        Tween::MoveLocal(transform(), startPos, isNear ? kSlipSeconds : kGlideSeconds)
            .OnComplete(Bind(this, &PyramidItem::Landed));
    } else {
        Tween::RotateLocal(transform(), StartRotAfterBomba, kReturnSeconds);
        Tween::MoveLocal(transform(), StartPozAfterBomba, kReturnSeconds)
            .OnComplete(Bind(this, &PyramidItem::Returned));
    }
}

// The pyramid's number has not moved on yet, hence `number + 1` for the next hint. UpCurentNumber
// comes last, as it may end the game.
void PyramidItem::Landed() {
    GameRoomTutorials::Offer(PyramidPartHint(number + 1));
    AudioController::PlaySound("RightPuzzl");
    EnablePhysics(false);
    _pyramid->UpCurentNumber();
}

// The turn has not changed, so the same ring is hinted at again. The resting place isn't noted
// anew: another wrong try flies back to the one from the blast.
void PyramidItem::Returned() {
    IsDragable = true;
    EnablePhysics(true);
    GameRoomTutorials::Offer(PyramidPartHint(_pyramid->GetCurentNumber()));
}

}  // namespace nursery::gameroom
