/*
 * Owns the one list of tweens that run by themselves and drives it from `AdvanceAll`. `Launch`
 * appends to it, and the operations by id or by target pair a matching test with a visit and run
 * both through `ForEach`. Killing only marks a tween; the list is swept once the walk in
 * `AdvanceAll` has ended, so callbacks may make or kill tweens in the middle of a walk.
 */
#include "engine/tween/tween_list.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"
#include "engine/tween/tween_state.h"

namespace nursery {
namespace {

/// In the order they were made. Only `AdvanceAll` removes any, so that a walk by index is always safe.
auto& All() {
    return Immortal<std::vector<std::shared_ptr<TweenState>>>();
}

// A nested tween fails this even while alive: it is not advanced here nor found by id or target,
// and the next sweep takes it off the list.
bool IsLive(const std::shared_ptr<TweenState>& tween) {
    return !tween->isNested && tween->IsAlive();
}

/// Tweens that callbacks make on the way are not visited.
void ForEach(auto matches, auto visit) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a visit may add tweens.
    for (std::size_t i = 0, count = All().size(); i < count; ++i) {
        // Copied, not referenced: a visit that launches a tween can make the vector reallocate,
        // and the state must last until its visit returns.
        const std::shared_ptr<TweenState> tween = All()[i];
        if (IsLive(tween) && matches(*tween)) visit(tween);
    }
}

bool AnyLive(auto matches) {
    return std::ranges::any_of(All(), [&](const auto& tween) { return IsLive(tween) && matches(*tween); });
}

// `id` is optional, and an unset one equals no number, so every int, 0 included, can serve as an
// id.
auto HasId(int id) {
    return [id](const TweenState& tween) { return tween.id == id; };
}

// The lifetime is taken once but tested again for each tween, so if a callback destroys the target
// midway, the rest of the walk matches nothing.
auto IsOn(const Ref<Object>& target) {
    return [wanted = target.lifetime()](const TweenState& tween) {
        return wanted.IsAlive() && (tween.target == wanted || tween.targetObject == wanted || tween.owner == wanted);
    };
}

auto Killing(bool complete) {
    return [complete](const auto& tween) { Tween(tween).Kill(complete); };
}

bool IsRunning(const TweenState& tween) {
    return !tween.IsHalted();
}

}  // namespace

Tween Launch(std::unique_ptr<Motion> motion, float seconds) {
    return Tween(All().emplace_back(std::make_shared<TweenState>(std::move(motion), seconds)));
}

Tween Launch(std::unique_ptr<Motion> motion, float seconds, const Object& target, const SceneObject& object) {
    // This call has just appended the state, so `back()` below is that same tween. Launching
    // anything in between would tie the wrong one to the target.
    Tween tween = Launch(std::move(motion), seconds);
    All().back()->target = target.lifetime();
    All().back()->targetObject = object.lifetime();
    return tween;
}

void Tween::KillId(int id, bool complete) {
    ForEach(HasId(id), Killing(complete));
}

bool Tween::IsIdActive(int id) {
    return AnyLive(HasId(id));
}

void Tween::KillOn(Ref<Object> target, bool complete) {
    ForEach(IsOn(target), Killing(complete));
}

void Tween::PauseOn(Ref<Object> target) {
    ForEach(IsOn(target), [](const auto& tween) { tween->Pause(); });
}

void Tween::PlayOn(Ref<Object> target) {
    ForEach(IsOn(target), [](const auto& tween) { tween->Play(); });
}

bool Tween::IsActiveOn(Ref<Object> target) {
    return AnyLive(IsOn(target));
}

void Tween::KillAll() {
    ForEach([](const TweenState&) { return true; }, Killing(false));
}

std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> paused;
    // Tweens that were already paused are not running and so are not listed; calling `Play` on the
    // result resumes only what this call stopped.
    ForEach(IsRunning, [&paused](const auto& tween) { paused.emplace_back(tween).Pause(); });
    return paused;
}

void Tween::AdvanceAll() {
    ForEach(IsRunning, [](const auto& tween) {
        const float seconds = tween->isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // A tween whose step fails is killed, or it would be advanced again on the next frame.
        if (!Guard("A tween", [&] { tween->Advance(seconds); })) tween->Kill();
    });
    // Sweeps killed, nested and stranded tweens. A stranded one goes without a call to `Kill`,
    // which is why its `onKill` does not run.
    std::erase_if(All(), [](const auto& tween) { return !IsLive(tween); });
}

}  // namespace nursery
