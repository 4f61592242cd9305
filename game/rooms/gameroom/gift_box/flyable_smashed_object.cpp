/*
 * Moves a gift along its two curves and carries out its pop. `SetupSpeed` must come before
 * activation, which starts `BeginFlight`; once that sets `isReadyToFly`, `Update` places the gift
 * each frame. Leaving the screen or finishing the second curve only switches the gift off, while a
 * pop also raises `OnFlyableSmashed`.
 */
#include "game/rooms/gameroom/gift_box/flyable_smashed_object.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"

namespace nursery::gameroom {
namespace {

constexpr float kGrownScale = 0.9f;
constexpr float kGrowSeconds = 0.86f;
/// How far above the top edge a gift may rise before it is gone.
constexpr float kAboveTop = 1;
/// The first curve is flown this long, and left before its end.
constexpr float kFirstCurveSeconds = 0.9f;
// Divides the time to give the curve's parameter: after 0.9 seconds it is about 0.53, so the gift
// turns off just past the middle.
constexpr float kFirstCurvePace = 1.7f;
constexpr float kFirstBend = 1;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSamePoint = 1e-10f;

}  // namespace

// An override must still set `_collider`, or the gift takes no touches and `Smash` fails on it.
void FlyableSmashedObject::Initialization() {
    _collider = Get<Collider2D>();
}

void FlyableSmashedObject::SetupSpeed(float speed, float bend, Vec3 target, Vec3 intermediateTarget) {
    Speed = speed;
    BezierCoofNew = bend;
    Target = target;
    Target2 = intermediateTarget;
}

void FlyableSmashedObject::OnEnable() {
    // Hidden at once, since the flight begins a frame later.
    transform().SetLocalScale(0);
    StartRoutine(BeginFlight());
}

Routine FlyableSmashedObject::BeginFlight() {
    co_await NextFrame();
    isReadyToFly = false;
    timer = 0;
    timerUp2 = 0;
    first = true;
    second = true;
    transform().SetLocalScale(0);
    Tween::Scale(transform(), kGrownScale, kGrowSeconds);
    if (const Ref<Camera> camera = Camera::Main())
        topPoint = camera->transform().Position().y + camera->OrthographicSize();
    RandomizeFlyableLook();
    isReadyToFly = true;
}

void FlyableSmashedObject::Update() {
    if (!isReadyToFly) return;
    if (transform().Position().y > topPoint + kAboveTop) return object().SetActive(false);
    const float delta = Time::Delta();
    timerUp2 += delta;
    Vec3 place{0};
    if (timerUp2 <= kFirstCurveSeconds) {
        if (std::exchange(first, false)) {
            BezierCoof = kFirstBend;
            Setup(Target2);
        }
        place = GetPoint(p1, p2, p3, timerUp2 / kFirstCurvePace);
    } else {
        timer += delta;
        if (timer > timeNeeded) return object().SetActive(false);
        if (std::exchange(second, false)) {
            BezierCoof = BezierCoofNew;
            // Starts from wherever the first curve was left, so the gift does not jump.
            Setup(Target);
        }
        coof = timer / timeNeeded;
        place = GetPoint(p1, p2, p3, coof);
    }
    transform().SetPosition(place);
}

void FlyableSmashedObject::Setup(Vec3 target) {
    const Vec3 from = transform().Position();
    const float distance = glm::distance(target, from);
    // Uses the straight distance: 4.2 units at speed 0.7 take 6 seconds, however far the curve
    // bends.
    timeNeeded = distance / Speed;
    const Vec3 toHalfway = target - Target2;
    if (glm::dot(toHalfway, toHalfway) < kSamePoint) timeNeeded /= 2;
    p1 = from;
    p3 = target;
    const float heading = std::atan2(target.y - from.y, target.x - from.x);
    // The middle point moved sideways by the bend: from (0, 0) to (4, 0) with bend 1 it is (2, 1).
    // A negative bend curves the other way.
    p2 = (from + target) / 2.0f + BezierCoof * Vec3(-std::sin(heading), std::cos(heading), 0);
}

Vec3 FlyableSmashedObject::GetPoint(Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    const Vec3 point = u * u * p1 + 2 * u * t * p2 + t * t * p3;
    return {point.x, point.y, 0};
}

void FlyableSmashedObject::Smash() {
    if (std::exchange(_isSmashed, true)) return;
    _collider->SetEnabled(false);
    AudioController::Play("Burst").Group(StreamGroup::FX).Start();
    // The kind's own pop starts here, and the length it returns delays the report.
    DelayedCallHandler::Invoke(Bind(this, &FlyableSmashedObject::Popped), SmashFlyable());
}

void FlyableSmashedObject::Popped() {
    object().SetActive(false);
    OnFlyableSmashed.Raise(*this);
}

}  // namespace nursery::gameroom
