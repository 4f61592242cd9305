/*
 * Runs the state machine that an `AnimatorController` describes and plays each state's clip. In
 * each update it takes triggers, then bools, then sets the speed, and moves ordinary objects
 * itself; a skeleton gets only its clip and its time scale from here. Every change of state goes
 * through `Enter`. `_state` is either empty or names a state of the present controller, and the
 * other methods count on that.
 */
#include "engine/animation/animator.h"

#include "engine/animation/object_clips.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"

namespace nursery {

Animator::Animator(AnimatorController controller) : _controller(std::move(controller)) {
    _controller.Check();
}

void Animator::OnEvent(std::string name, Action action) {
    OnClipEvent += Bind(this, [name = std::move(name), action = std::move(action)](const std::string& reached) {
        if (reached == name) action();
    });
}

void Animator::SetController(AnimatorController controller) {
    // Checked before anything changes, so a faulty controller throws and leaves the old one at
    // work.
    controller.Check();
    // The old objects are put back to rest and dropped; `Tracks` makes new ones from the new clips
    // when they are needed.
    if (const auto objects = std::exchange(_objects, nullptr)) objects->Rest();
    _controller = std::move(controller);
    _state.clear();
    // While inactive, the first state has to wait for the next `OnEnable`.
    if (IsActiveAndEnabled()) OnEnable();
}

void Animator::SetTrigger(std::string_view name) {
    // Keeps each name in the list once, at its latest place: setting A, B and A again leaves B, A.
    ResetTrigger(name);
    _triggers.emplace_back(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    _values[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name, float whenUnset) const {
    const auto found = _values.find(name);
    return found == _values.end() ? whenUnset : found->second;
}

void Animator::Play(std::string_view name) {
    const State* state = _controller.FindState(name);
    if (!state) return Log::Error("The animator of '{}' has no state '{}'", object().Path(), name);
    Enter(*state);
}

std::string_view Animator::CurrentState() const {
    // Before the first state is entered, this already names the state that it will begin in.
    return _state.empty() && !_controller._states.empty() ? _controller._states.front().name : _state;
}

const std::string& Animator::ClipSource() const {
    // A controller without a clip file uses the clips of the skeleton's rig. Without a skeleton
    // either, the result is the empty name.
    const Skeleton* skeleton = _controller._clips.empty() ? Find<Skeleton>() : nullptr;
    return skeleton ? skeleton->RigName() : _controller._clips;
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const baked::Clip* clip = ClipSource().empty() ? nullptr : LoadClips(ClipSource()).Find(name);
    return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::OnEnable() {
    if (_state.empty() && !_controller._states.empty()) Enter(_controller._states.front());
}

void Animator::Update() {
    if (_state.empty()) return;
    KeepStatePlaying();
    TakeTriggers();
    TakeBools();
    // With a speed of 2 and a parameter of 0.5 the clip runs at 1. A parameter that was never set
    // counts as 1, not 0.
    Tracks().timeScale = speed * GetFloat(_controller._speedParameter, 1);
    Tracks().useUnscaledTime = useUnscaledTime;
    if (const auto objects = _objects) {  // A copy, since a clip's event may swap the controller.
        objects->AdvanceClips();
        objects->ApplyPose();
    }
}

void Animator::OnDisable() {
    // A skeleton is not advanced from here, so it has to be stopped; the next `Update` sets its
    // time scale again. Object clips stop by themselves without updates.
    if (_skeleton) _skeleton->timeScale = 0;
    // If only the component was disabled, the state is kept and playing goes on from there.
    // Otherwise clearing it makes `OnEnable` start afresh.
    if (object().IsActiveInHierarchy()) return;
    _state.clear();
    if (const auto objects = _objects) objects->Rest();
}

ClipTracks& Animator::Tracks() {
    const auto listenTo = [this](ClipTracks& tracks) {
        tracks.OnClipCompleted += Bind(this, &Animator::ClipCompleted);
        tracks.OnClipEvent += Bind(this, &Animator::ClipEventReached);
    };
    if (_controller._clips.empty()) {
        // Listens only when the skeleton is first fetched, since listening twice would report
        // every event twice.
        if (!_skeleton) listenTo(*(_skeleton = Get<Skeleton>()));
        return *_skeleton;
    }
    if (!_objects) listenTo(*(_objects = std::make_shared<ObjectClips>(object(), _controller._clips)));
    return *_objects;
}

void Animator::Enter(const State& state) {
    _state = state.name;
    state.clip.empty() ? Tracks().ClearTracks() : Tracks().SetClip(state.clip, state.loops);
    // Shows the new state's pose at once instead of at the next update.
    if (const auto objects = _objects) objects->ApplyPose();
}

/// A skeleton that is given another rig forgets its clip.
void Animator::KeepStatePlaying() {
    const State& state = *_controller.FindState(_state);
    // A rig that lacks the clip is left alone, or the state would be entered anew in every update.
    if (Tracks().CurrentClip().empty() && Tracks().HasClip(state.clip)) Enter(state);
}

bool Animator::Allows(const AnimatorController::Transition& transition) const {
    return transition.from.empty() || transition.from == _state;
}

void Animator::TakeTriggers() {
    if (_triggers.empty()) return;
    // Goes through a copy, because taking a trigger erases it from the list. Each one is tested
    // against the state that the one before led to: with Open and Close both set, a Close allowed
    // only from Open is taken in the same update. A trigger that finds no transition stays set.
    for (const std::string& trigger : std::vector(_triggers)) {
        const auto taken = std::ranges::find_if(_controller._transitions, [&](const auto& transition) {
            return !transition.value && transition.parameter == trigger && Allows(transition);
        });
        if (taken == _controller._transitions.end()) continue;
        ResetTrigger(trigger);
        Play(taken->to);
    }
}

void Animator::TakeBools() {
    for (const auto& transition : _controller._transitions) {
        // A trigger's transition has no value and so never equals a bool.
        const bool isMet = transition.value == GetBool(transition.parameter);
        // The first match in declared order wins, one per update. Skipping the present state keeps
        // a bool that stays true from restarting it each time.
        if (isMet && transition.to != _state && Allows(transition)) return Play(transition.to);
    }
}

void Animator::ClipCompleted(const TrackEntry& entry) {
    const State* state = _controller.FindState(_state);
    // The end of a clip that is not the present state's is ignored. Looping states have no `next`,
    // so they never leave this way.
    if (state && entry.name == state->clip && !state->next.empty()) Play(state->next);
}

void Animator::ClipEventReached(const TrackEntry&, const std::string& name) {
    OnClipEvent.Raise(name);
}

}  // namespace nursery
