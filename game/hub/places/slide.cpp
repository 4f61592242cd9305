/*
 * Runs one baby over the slide as a chain of tweened legs: up to the top, across, down through the
 * middle points and off the end. StartAction claims the slide and starts the routine, which
 * finishes by calling ResetState, and that leads to EndAction. SetInUse switches everything that
 * must hold during a run, both on and off.
 */
#include "game/hub/places/slide.h"

#include "framework/services/audio/audio_controller.h"

namespace nursery::hub {

namespace {

constexpr std::string_view _walkAnimation = "Walk_FourLegs";
constexpr std::string_view _flyAnimation = "1_FlyReaction";
constexpr std::string_view _idleAnimation = "4_Idle";

// Seconds for one unit.
constexpr float kClimbPace = 0.7f;
// A stretch of 3 units takes 2.1 seconds to climb but 0.06 to slide.
constexpr float kSlidePace = 0.02f;

constexpr float kClimbTilt = 20;
constexpr float kSlideTilt = 30;
constexpr float kLandingSeconds = 0.05f;

}  // namespace

void Slide::StartAction(Character& character) {
    SetInUse(character, true);
    character.PutAt(*_startPoint, object());
    character.Loop(_walkAnimation);
    _moveCoroutine = StartRoutine(Run(character));
}

void Slide::EndAction(Character& character) {
    ClearTween();
    _moveCoroutine.Stop();
    character.Loop(_idleAnimation);
    character.object().SetParent(nullptr);
    SetInUse(character, false);
}

void Slide::SetInUse(Character& character, bool isInUse) {
    // Admits reads this flag, so no second baby is taken in during a run.
    SetBuisy(isInUse);
    for (const auto& mask : _mask) mask->SetActive(isInUse);
    character.Turn(0);
    character.skeleton().maskInteraction = isInUse ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None;
    character.drag().SetLocked(isInUse);
}

Routine Slide::Run(Ref<Character> character) {
    co_await Leg(*character, *_topPoint, kClimbTilt, kClimbPace);
    co_await Leg(*character, *_startMoveDownPoint, 0, kClimbPace);
    AudioController::PlaySound("interested2_sound");
    character->skeleton().SetClip(_flyAnimation);
    for (const auto& point : _middlePoints) {
        // Only the leg to the first middle point is tilted; the later ones are level.
        co_await Leg(*character, point->transform(), point == _middlePoints.front() ? kSlideTilt : 0, kSlidePace);
    }
    co_await Leg(*character, *_downPoint, 0, kSlidePace);
    co_await Seconds(kLandingSeconds);
    // This stops the very routine that is running, so nothing may be awaited after it. It also
    // frees the baby from the slide before the next walk moves it.
    ResetState(*character);
    character->Movement().SetStartPoint(nullptr);
    character->Movement().MoveToRandomPoint();
}

Tween Slide::Leg(Character& character, const Transform& to, float tilt, float secondsPerUnit) {
    character.Turn(0, tilt);
    const float distance = glm::distance(character.transform().Position(), to.Position());
    // The tween is kept as well as returned, so that ClearTween can kill the leg that Run is
    // waiting for.
    return _moveTween = Tween::Move(character.transform(), to.Position(), distance * secondsPerUnit).Linear();
}

}  // namespace nursery::hub
