/*
 * Flies one pooled soap bubble: enabling it gives it a random lift and push, and a burst or
 * leaving the view sends it back. One flag lets it burst once in a flight, the other lets it go
 * back once, whichever end comes first.
 */
#include "game/rooms/bathroom/pistol/bubble_bath.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/render/view_watcher.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::bathroom {
namespace {

constexpr float kStrongestLift = -0.175f;
constexpr float kWeakestLift = -0.01f;
constexpr float kLeastThrust = 1500;
constexpr float kMostThrust = 3800;
constexpr float kLeftward = -0.2f;
constexpr float kLeastUpward = 0.02f;
constexpr float kMostUpward = 0.06f;

}  // namespace

void BubbleBath::Initialize() {
    _collider = Get<Collider2D>();
    rigit = Get<Rigidbody2D>();
    Get<ViewWatcher>().OnLeftView += Bind(this, &BubbleBath::ReturnToPool);
}

void BubbleBath::OnEnable() {
    // Undoes what the last burst left behind: the hidden picture and the disabled collider.
    _spriteRenderer->object().SetActive(true);
    _gotFromPool = true;
    _isSmashed = false;
    _collider->SetEnabled(true);
    rigit->gravityScale = Random::Range(kStrongestLift, kWeakestLift);
    const float Thrust = Random::Range(kLeastThrust, kMostThrust);
    const Vec2 Direction{kLeftward, Random::Range(kLeastUpward, kMostUpward)};
    // The push comes to between 300 and 760 leftward (0.2 of the thrust) and between 30 and 228
    // upward.
    rigit->AddForce(Direction * Thrust);
}

void BubbleBath::BlowBubble() {
    if (!std::exchange(_isSmashed, true)) StartRoutine(Smash());
}

Routine BubbleBath::Smash() {
    AudioController::PlaySound("Burst");
    _spriteRenderer->object().SetActive(false);
    _collider->SetEnabled(false);
    _smashParticle->Play();
    co_await Seconds(_smashParticle->Duration());
    ReturnToPool();
}

void BubbleBath::ReturnToPool() {
    if (std::exchange(_gotFromPool, false)) OnObjectReturnToPool.Raise(*this);
}

}  // namespace nursery::bathroom
