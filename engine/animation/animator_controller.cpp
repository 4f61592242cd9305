/*
 * Collects states and transitions through chained calls that each return the same object. Names
 * are not checked as they are added, so a state may lead to one declared later. `Check` does that
 * for the whole, when an `Animator` takes the controller.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace nursery {

AnimatorController& AnimatorController::Loop(const std::string& state) {
    _states.push_back({.name = state, .clip = state, .loops = true});
    return *this;
}

AnimatorController& AnimatorController::Once(const std::string& state, const std::string& next) {
    _states.push_back({.name = state, .clip = state, .next = next});
    return *this;
}

AnimatorController& AnimatorController::Rest(const std::string& state) {
    _states.push_back({.name = state});
    return *this;
}

AnimatorController& AnimatorController::Playing(const std::string& clip) {
    // Without a state the index wraps round to a huge number, and `at` throws instead of writing
    // outside the list.
    _states.at(_states.size() - 1).clip = clip;
    return *this;
}

AnimatorController& AnimatorController::OnTrigger(const std::string& trigger, const std::string& to,
                                                  const std::string& from) {
    // The missing value is what marks a trigger; `OnBool` stores true or false in its place.
    _transitions.push_back({trigger, std::nullopt, to.empty() ? trigger : to, from});
    return *this;
}

AnimatorController& AnimatorController::TriggerEach() {
    // Adds to the transitions only, so the list of states being walked does not change. States
    // declared after this call get no trigger.
    for (const State& state : _states) OnTrigger(state.name);
    return *this;
}

AnimatorController& AnimatorController::OnBool(const std::string& name, bool value, const std::string& to,
                                               const std::string& from) {
    _transitions.push_back({name, value, to, from});
    return *this;
}

AnimatorController& AnimatorController::SpeedFrom(const std::string& parameter) {
    _speedParameter = parameter;
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    // The first of two states with the same name is found, and the second can never be entered.
    const auto found = std::ranges::find(_states, name, &State::name);
    return found == _states.end() ? nullptr : &*found;
}

void AnimatorController::Check() const {
    const auto check = [this](const std::string& name) {
        // An empty name is allowed, as it means no next state or a transition from anywhere.
        if (!name.empty() && !FindState(name)) throw std::logic_error("An animator has no state '" + name + "'");
    };
    for (const State& state : _states) check(state.next);
    for (const Transition& transition : _transitions) {
        check(transition.to);
        check(transition.from);
    }
}

}  // namespace nursery
