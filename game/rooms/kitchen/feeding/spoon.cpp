/*
 * Moves the spoon after the pointer and turns its trigger contacts into scoops and mouthfuls.
 * During a drag the pointer handlers record the goal and FixedUpdate moves the body towards it.
 * Contacts on the way flip _isFoodTaken, which decides which tag counts next, so a full spoon that
 * brushes the plate again scoops nothing. Each flip raises an event for the feeding minigame.
 */
#include "game/rooms/kitchen/feeding/spoon.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"

namespace nursery::kitchen {
namespace {

constexpr float kVerticalBound = 4.5f;
constexpr float kScoopVolume = 0.5f;

void ClearHints() {
    Hints::Cancel(kPlateHint);
    Hints::Cancel(kSpoonHint);
    KitchenTutorials::Hide("Plate");
    KitchenTutorials::Hide("Spoon");
}

/// Replaces the hint, for as long as spoonfuls are awaited.
void PointAt(std::string_view hint) {
    const auto kitchen = KitchenController::Instance;
    if (!Hints::AreOn() || !kitchen || !kitchen->isSpoon) return;
    ClearHints();
    KitchenTutorials::ShowTutorial.Raise(true, hint);
}

}  // namespace

void Spoon::OnPointerDown(const PointerEvent& event) {
    // A second press during a drag must not replace startPosition, or the spoon would later jump
    // back to a spot in mid-drag.
    if (!std::exchange(isDrag, true)) {
        startPosition = transform().Position();
        // Measured at each pick-up, for a window that may have changed its shape since the last.
        MeasureBounds();
    }
    _pointer = event.WorldPosition();
    ClearHints();
    if (!_isFoodTaken) PointAt("Plate");
}

void Spoon::OnPointerUp(const PointerEvent&) {
    // Hiding the spoon ends the drag through OnDisable, and a release that follows is ignored. A
    // filled spoon stays filled when let go.
    if (!std::exchange(isDrag, false)) return;
    PointAt("Spoon");
    transform().SetPosition(startPosition);
}

void Spoon::FixedUpdate() {
    if (!isDrag) return;
    auto& rb2d = Get<Rigidbody2D>();
    // At a speed of 350, a step of 0.02 seconds would give 7, cut to 1, so the spoon reaches its
    // goal in one step; a factor above 1 would overshoot.
    const float lerpSpeed = Clamp01(Time::kFixedStep * speed);
    const Vec2 target = glm::clamp(_pointer, Vec2(_leftBound, _bottomBound), Vec2(_rightBound, _topBound));
    rb2d.MovePosition(glm::mix(rb2d.Position(), target, lerpSpeed));
}

void Spoon::MeasureBounds() {
    const Rect view = Camera::Main()->View();
    // In a view from -8 to 8, a spoon 2 wide is kept between x = -6 and x = 8.
    _leftBound = view.min.x + Get<SpriteRenderer>().Bounds().Size().x;
    _rightBound = view.max.x;
    _bottomBound = -kVerticalBound;
    _topBound = kVerticalBound;
}

void Spoon::OnTriggerEnter(Collider2D& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Mouth" && _isFoodTaken) PutFood();
    if (tag == "Food" && !_isFoodTaken) TakeFood();
}

void Spoon::TakeFood() {
    _isFoodTaken = true;
    _foodInSpoon->SetEnabled(true);
    AudioController::PlaySound("stirSpoon", StreamGroup::FX, kScoopVolume);
    OnFoodTouched.Raise();
    ClearHints();
}

void Spoon::PutFood() {
    _isFoodTaken = false;
    _foodInSpoon->SetEnabled(false);
    OnMouthTouched.Raise();
    PointAt("Plate");
}

}  // namespace nursery::kitchen
