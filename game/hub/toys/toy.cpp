/*
 * A toy and a box work together through the toy's release event. While the two touch, the box
 * listens to that event, and on release it adopts the toy and throws it at its target. The toy
 * notes the same contacts for itself: let go away from a box, it runs a routine that puts it on
 * the floor, clear of any border that it touches.
 */
#include "game/hub/toys/toy.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/tween/tween.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::hub {

namespace {

// The floor lies between these heights.
constexpr float kFloorFront = -10;
constexpr float kFloorBack = -1;

constexpr float kRestHeight = -4;
constexpr float kRestDepth = -0.1f;

constexpr float kThrowSeconds = 0.5f;
constexpr Vec2 kHop{0, 3};

}  // namespace

void ToyBox::OnTriggerEnter(Collider2D& other) {
    if (auto* toy = other.Find<Toy>()) toy->OnTouchUP += Bind(this, &ToyBox::MoveToBox);
}

void ToyBox::OnTriggerExit(Collider2D& other) {
    if (auto* toy = other.Find<Toy>()) toy->OnTouchUP -= Bind(this, &ToyBox::MoveToBox);
}

void ToyBox::MoveToBox(Toy& toy) {
    AudioController::PlaySound("throwOut");
    toy.object().SetParent(object());
    Tween::MoveBy(toy.transform(), _target->Position() - toy.transform().Position(), kThrowSeconds);
    // This runs on top of the move above, and both are relative, so they add up. Up takes 0.25 s
    // and down another 0.25 s, which leaves no height over when the 0.5 s move ends.
    Tween::MoveBy(toy.transform(), kHop, kThrowSeconds / 2).Yoyo(2);
}

void Toy::OnPointerDown(const PointerEvent&) {
    if (!isInteractive) return;
    Tween::KillOn(transform());  // Caught in mid-hop; two hops would add up and miss the box.
    AudioController::PlaySound("Click");
    Get<SortingGroup>().sortingOrder = _dragOrder;
    OnTouchDown.Raise(*this);
}

void Toy::OnPointerUp(const PointerEvent&) {
    if (!isInteractive) return;
    Get<SortingGroup>().sortingOrder = _idleOrder;
    // A box in contact takes the toy through this event, so the floor routine below is only for a
    // release elsewhere.
    OnTouchUP.Raise(*this);
    if (_toyBox) return;
    // A placement still waiting for its physics step would otherwise move the toy a second time.
    _placeCoroutine.Stop();
    _placeCoroutine = StartRoutine(PlaceOnFloor());
    object().SetParent(_root);
}

Routine Toy::PlaceOnFloor() {
    LeaveBorder();
    const Vec3 place = transform().Position();
    // A toy let go at y = -5 stays where it is; one at y = 2 is set down at -4 with its x kept.
    if (place.y > kFloorFront && place.y < kFloorBack) co_return;
    transform().SetPosition(Vec3(place.x, kRestHeight, kRestDepth));
    // The new place may itself lie in a border. The physics step gives the trigger callbacks time
    // to record that before the second check.
    co_await FixedStep();
    LeaveBorder();
}

void Toy::LeaveBorder() {
    if (_toyBorder) transform().SetPosition(Vec2(Random::Pick(_toyBorder->_closePoints)->transform().Position()));
}

void Toy::OnTriggerEnter(Collider2D& other) {
    if (auto* box = other.Find<ToyBox>()) {
        _toyBox = box;
        OnPutToBox.Raise();
    }
    OnTriggerStay(other);
}

// Leaving one border clears the field even if the toy still touches another, and the next stay
// contact fills it in again.
void Toy::OnTriggerStay(Collider2D& other) {
    if (auto* border = other.Find<ToyBorder>()) _toyBorder = border;
}

void Toy::OnTriggerExit(Collider2D& other) {
    if (other.Find<ToyBox>()) {
        _toyBox = nullptr;
        OnGetFromBox.Raise();
    } else if (other.Find<ToyBorder>()) {
        _toyBorder = nullptr;
    }
}

}  // namespace nursery::hub
