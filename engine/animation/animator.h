#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/component.h"

namespace nursery {

class ClipTracks;
class ObjectClips;
class Skeleton;

/// A small state machine over clips, which drives ordinary objects or the skeleton on its object.
///
///     auto& animator = jar.Add<Animator>(AnimatorController("clips/jar").Rest("Default").Once("Open").TriggerEach());
///     animator.OnEvent("Poured", Bind(feeding, &Feeding::Pour));
///
/// Disabling it freezes it. After its object was inactive it begins again in its first state.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorController controller);

    /// 0 freezes the clip; transitions are still taken.
    float speed = 1;
    bool useUnscaledTime = false;

    /// With the name of every event that a clip reaches.
    Event<const std::string&> OnClipEvent;
    /// Calls `action` at each clip event of that name.
    void OnEvent(std::string name, Action action);

    /// Begins in its first state. The parameters keep their values.
    void SetController(AnimatorController controller);

    /// Stays set until a transition uses it, in the next update at the earliest.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { std::erase(_triggers, name); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float whenUnset = 0) const;

    /// Enters a state at once, from its beginning. An unknown one is a logged error.
    void Play(std::string_view state);
    /// Empty without a controller.
    std::string_view CurrentState() const;

    /// Empty when there is no such clip.
    std::optional<float> ClipLength(std::string_view clip) const;
    const std::string& ClipSource() const;

private:
    using State = AnimatorController::State;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    ClipTracks& Tracks();
    void Enter(const State& state);
    void KeepStatePlaying();
    void TakeTriggers();
    void TakeBools();
    bool Allows(const AnimatorController::Transition& transition) const;
    void ClipCompleted(const TrackEntry& entry);
    void ClipEventReached(const TrackEntry& entry, const std::string& name);

    AnimatorController _controller;
    std::string _state;                  ///< Empty until the first is entered.
    std::vector<std::string> _triggers;  ///< In the order they were set.
    std::map<std::string, float, std::less<>> _values;
    std::shared_ptr<ObjectClips> _objects;
    Ref<Skeleton> _skeleton;
};

}  // namespace nursery
