#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nursery {

/// The states of an `Animator` and the ways between them. It begins in the first state declared.
///
///     AnimatorController("clips/cloud").Once("Open", "Idle").Loop("Idle").Once("Close").OnTrigger("Close")
///     AnimatorController().Loop("Move").Loop("Idle").Once("Eat", "Move").TriggerEach().SpeedFrom("SpeedMultiplier")
class AnimatorController {
public:
    struct State {
        std::string name;
        std::string clip;  ///< Empty: the setup pose.
        bool loops = false;
        std::string next;  ///< Empty: it holds its last pose.
    };

    struct Transition {
        std::string parameter;
        std::optional<bool> value;  ///< Without one, the parameter is a trigger.
        std::string to;
        std::string from;  ///< Empty: any state.
    };

    /// Drives the `Skeleton` on the animator's object, with its rig's clips.
    AnimatorController() = default;
    /// Drives the animator's object and those below it, with the clips of a file such as "clips/cloud".
    explicit AnimatorController(std::string clips) : _clips(std::move(clips)) {}

    // States. Each plays the clip of its own name.

    AnimatorController& Loop(const std::string& state);
    /// At the clip's end it goes on to `next`, or else holds.
    AnimatorController& Once(const std::string& state, const std::string& next = {});
    /// Plays nothing.
    AnimatorController& Rest(const std::string& state);
    /// Gives the state declared last a clip of another name.
    AnimatorController& Playing(const std::string& clip);

    // Transitions.

    /// Without `to`, it leads to the state of the trigger's name. A trigger into the present state starts it again.
    AnimatorController& OnTrigger(const std::string& trigger, const std::string& to = {}, const std::string& from = {});
    /// Gives each state declared so far a trigger of its own name, from any state.
    AnimatorController& TriggerEach();
    /// Taken whenever the bool has that value.
    AnimatorController& OnBool(const std::string& name, bool value, const std::string& to,
                               const std::string& from = {});

    /// That float multiplies the speed of every state. It is 1 until it is set.
    AnimatorController& SpeedFrom(const std::string& parameter);

private:
    friend class Animator;

    const State* FindState(std::string_view name) const;
    /// Throws when a state is led to or from but never declared.
    void Check() const;

    std::string _clips;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::string _speedParameter;
};

}  // namespace nursery
