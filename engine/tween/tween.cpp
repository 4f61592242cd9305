/*
 * Makes value, timer and delayed-call tweens and carries every setting, control and query from a
 * `Tween` handle to its shared state. Makers hand a motion to `Launch`, and what comes back is a
 * weak handle, so it can outlive the tween. Settings pass through `With`, which needs only that
 * the state still exists. Controls and queries pass through `Lock`, which also turns away a state
 * that was killed or has lost its target or owner, so they then do nothing or report false or
 * zero.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_list.h"
#include "engine/tween/tween_state.h"

namespace nursery {
namespace {

class ValueMotion final : public Motion {
public:
    ValueMotion(float from, float to, Callback<float> write) : _from(from), _to(to), _write(std::move(write)) {}

    // `share` is already eased and may leave 0 to 1, in which case the lerp runs past the ends:
    // from 10 to 20, a share of 1.1 writes 21.
    void Show(float share, TweenState&) override { _write(std::lerp(_from, _to, share)); }
    // Unsigned because a speed-based tween divides it by the speed to get its duration: from 10 to
    // 4 at 3 units a second takes 2 seconds.
    float Distance() const override { return std::abs(_to - _from); }
    bool IsStranded() const override { return !_write; }
    Purpose purpose() const override { return PurposeOf(_write); }

private:
    float _from;
    float _to;
    Callback<float> _write;
};

}  // namespace

Tween Tween::Value(float from, float to, float seconds, Callback<float> write) {
    return Launch(std::make_unique<ValueMotion>(from, to, std::move(write)), seconds);
}

Tween Tween::Timer(float seconds) {
    return Launch(std::make_unique<Motion>(), seconds);
}

// The action sits in the ordinary completion slot, so another `OnComplete` on the returned handle
// replaces it, and a plain `Kill` before the time is up means it never runs.
Tween Tween::DelayedCall(float seconds, Action action) {
    return Timer(seconds).Unscaled().OnComplete(std::move(action));
}

// A dead state can stay on the list until the next `AdvanceAll`, so existing is not enough and
// `IsAlive` is asked too. The returned pointer keeps the state in existence while its callbacks
// run, even if the list drops its own.
std::shared_ptr<TweenState> Tween::Lock() const {
    std::shared_ptr<TweenState> state = _state.lock();
    return state && state->IsAlive() ? state : nullptr;
}

// `field` is a pointer to a member of `TweenState`, so one template serves all the settings. The
// handle comes back even when the state is gone, which keeps a chain of settings valid.
template <class Field, class Setting>
Tween Tween::With(Field field, Setting setting) const {
    if (const auto state = _state.lock()) (*state).*field = std::move(setting);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    return With(&TweenState::delay, std::max(seconds, 0.0f));
}

// A count of 0 would make `LoopsDoneBy` report no finished loops for good, so a tween of some
// length would never complete.
Tween Tween::Loops(int count, LoopType type) const {
    return With(&TweenState::loops, count == 0 ? 1 : count).With(&TweenState::loopType, type);
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return With(&TweenState::isUnscaled, isUnscaled);
}

Tween Tween::SpeedBased(bool isSpeedBased) const {
    return With(&TweenState::isSpeedBased, isSpeedBased);
}

Tween Tween::Id(int id) const {
    return With(&TweenState::id, id);
}

Tween Tween::OwnedBy(Ref<Object> owner) const {
    return With(&TweenState::owner, owner.lifetime());
}

Tween Tween::KeepWhenComplete() const {
    return With(&TweenState::isKeptWhenComplete, true);
}

Tween Tween::OnStart(Action action) const {
    return With(&TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(&TweenState::onUpdate, std::move(action));
}

Tween Tween::OnLoop(Callback<int> action) const {
    return With(&TweenState::onLoop, std::move(action));
}

Tween Tween::OnWaypoint(Callback<int> action) const {
    return With(&TweenState::onWaypoint, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&TweenState::onComplete, std::move(action));
}

Tween Tween::OnPause(Action action) const {
    return With(&TweenState::onPause, std::move(action));
}

Tween Tween::OnKill(Action action) const {
    return With(&TweenState::onKill, std::move(action));
}

void Tween::Kill(bool complete) const {
    const auto state = Lock();
    if (!state) return;
    // Completion normally kills the tween already. The second `Kill` then does nothing, so
    // `onKill` still runs once; it matters for endless tweens and those kept when complete.
    if (complete) state->Complete();
    state->Kill();
}

void Tween::Complete() const {
    if (const auto state = Lock()) state->Complete();
}

void Tween::Pause() const {
    if (const auto state = Lock()) state->Pause();
}

void Tween::Play() const {
    if (const auto state = Lock()) state->Play();
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

// A tween still waiting out its delay counts as playing, since only a pause, a kill or completion
// halts it.
bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && !state->IsHalted();
}

bool Tween::IsComplete() const {
    const auto state = Lock();
    return state && state->IsComplete();
}

float Tween::Elapsed() const {
    const auto state = Lock();
    return state ? static_cast<float>(state->Elapsed()) : 0;
}

int Tween::CompletedLoops() const {
    const auto state = Lock();
    return state ? state->CompletedLoops() : 0;
}

}  // namespace nursery
