/*
 * Schedules hints as delayed calls that carry the hint's number as their tween id, so a waiting
 * one can be cancelled by number alone. `Show` and `ShowAt` bind the activation to the hand and
 * pass it to `Schedule`.
 */
#include "game/state/hints/hints.h"

#include "engine/tween/tween.h"
#include "game/state/hints/hands.h"
#include "game/state/record/progress.h"

namespace nursery {
namespace {

constexpr int kNoHint = -1;

}  // namespace

bool Hints::AreOn() {
    return Progress::tutorial().isTutorialsEnable;
}

float Hints::Delay() {
    return Progress::tutorial().delayTutorial;
}

void Hints::Show(int id, Ref<SceneObject> hand, std::optional<float> delay) {
    Schedule(id, Bind(hand, [hand] { hand->SetActive(true); }), delay);
}

void Hints::ShowAt(int id, Ref<SceneObject> hand, Ref<SceneObject> point, std::optional<float> delay) {
    const auto show = [hand, point] {
        // The point is checked when the delay ends; if it has gone by then, the hand stays hidden.
        if (point) ShowHandAt(*hand, *point);
    };
    Schedule(id, Bind(hand, show), delay);
}

void Hints::Schedule(int id, Action show, std::optional<float> delay) {
    Tween::DelayedCall(delay.value_or(Delay()), std::move(show)).Id(id);
    Progress::tutorial().KillTutTweensWithoutId(id);
}

void Hints::Cancel(int id, Ref<SceneObject> hand) {
    Tween::KillId(id);
    if (hand) hand->SetActive(false);
}

void Hints::CancelAll() {
    // -1 lies outside the hints' range of 0 to 52, so none of them is spared.
    Progress::tutorial().KillTutTweensWithoutId(kNoHint);
}

}  // namespace nursery
