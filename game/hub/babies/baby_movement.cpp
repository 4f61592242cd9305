/*
 * Fills in the steps that Walker leaves to a baby: setting off, arriving, resting and being set
 * down. A drag's start leads to PickedUp, which drops the current walk. A baby that no place took
 * comes back through ContunueMove, which lets it fall and then hands over to CharacterBehavior.
 */
#include "game/hub/babies/baby_movement.h"

#include <array>

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/babies/baby_figure.h"
#include "game/hub/babies/character.h"

namespace nursery::hub {

namespace {

constexpr std::array idleAnimations{"4_Idle", "4_Beanbag", "4_BeanbagLaugh", "4_BeanbagInterested", "4_MusicWave"};
constexpr float kSetDownDepth = -1;

}  // namespace

void BabyMovement::OnEnable() {
    Get<CharacterDrag>().OnDragBegin += Bind(this, &BabyMovement::PickedUp);
}

// Mirrors OnEnable, so that enabling again does not subscribe twice and play the click double.
void BabyMovement::OnDisable() {
    Get<CharacterDrag>().OnDragBegin -= Bind(this, &BabyMovement::PickedUp);
}

void BabyMovement::PickedUp() {
    if (!Get<CharacterDrag>().IsInteractive()) return;
    AudioController::PlaySound("Click");
    ResetAllVariables();
}

void BabyMovement::SetStartPoint(Ref<Point> point) {
    _startPoint = point;
    if (point) point->SetBuisy(true);
}

void BabyMovement::SetStartPoint() {
    // Read before the baby is put down, because FallFrom needs the height at which the figure was
    // last seen.
    const float height = _skeletonAnimation->transform().Position().y;
    AudioController::PlaySound("tfu_sound");
    StartOffTheGraph(kSetDownDepth);
    Get<BabyFigure>().FallFrom(height);
}

void BabyMovement::IsOnInteractionZone(bool flag) {
    _isTochinteractionZone = flag;
    if (flag) ResetAllVariables();
}

void BabyMovement::ContunueMove() {
    Get<SortingGroup>().sortingOrder = _idleOrder;
    ResetAllVariables();
    SetStartPoint();
    // While the StateController has a state, that state decides what the baby does, so no idling
    // or walking is started over it.
    if (!IsPlaying()) Get<CharacterBehavior>().SetRandomBehavor();
}

void BabyMovement::SetIdleAnimation() {
    const std::string_view clip = Random::Pick(idleAnimations);
    _skeletonAnimation->SetClip(clip, true);
    _skeletonAnimation->SetClipTime(Random::Range(0.0f, _skeletonAnimation->ClipLength(clip)));
}

bool BabyMovement::IsPlaying() const {
    return static_cast<bool>(Get<StateController>().currentState());
}

Routine BabyMovement::SetOff() {
    OnStartMove.Raise();
    // Listeners have heard of the start even when there is no clip to play.
    if (_walkAnimations.empty()) co_return;
    _currentWalkAnimation = Random::Pick(_walkAnimations);
    const std::string up = _currentWalkAnimation->standUpAnimation();
    // Both names are copied before the wait, so a new pick in the meantime cannot change this
    // walk.
    const std::string walk = _currentWalkAnimation->walkAnimation();
    if (!up.empty()) {
        _skeletonAnimation->SetClip(up);
        // Holds back the looping walk for the whole clip: 1.5 seconds of getting up delay it by
        // 1.5 seconds.
        co_await Seconds(_skeletonAnimation->ClipLength(up));
    }
    _skeletonAnimation->SetClip(walk, true);
}

void BabyMovement::Arrive(Point& target) {
    // The idle clip goes first, so that a listener to the arrival can replace it with its own.
    _skeletonAnimation->SetClip(Random::Pick(idleAnimations), true);
    OnCompleteMove.Raise(target);
}

void BabyMovement::Rest() {
    SetIdleAnimation();
    Get<CharacterBehavior>().MakePause();
}

}  // namespace nursery::hub
